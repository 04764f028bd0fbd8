// Decorations and stations, hairstyles, employees and customers.
#include <any>

#include "core/BeanBaseManager.h"
#include "core/DataManager.h"
#include "core/GameEvents.h"
#include "core/NotFoundKeyException.h"
#include "core/SavedText.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

// Level 1 is the first unlock; every other level an upgrade.
Notify LevelNotify(int32_t level, Notify unlock, Notify upgrade) { return level == 1 ? unlock : upgrade; }

// The level setters call this instead of throwing, so setting the level of an unknown group leaves
// a warning in the log and the game goes on.
void NoRecord(const char* what, int32_t group) {
    platform::Log::Warning(std::string("No saved ") + what + " record for group " + std::to_string(group) +
                           "; its level stays as it is");
}

// Bodies carry configuration rows and saved records by pointer: rows are shared read-only, and a
// record is the store's own.
template <class Row>
std::any RowOrNone(const Row* row) {
    // A missing row gives an empty std::any rather than one holding a null pointer, so has_value()
    // tells a receiver whether there is a row. A filled one holds a const Row*, and std::any_cast
    // must name exactly that type.
    return row == nullptr ? std::any() : std::any(row);
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::to_string(...) when optimising.
std::string EmployeeMissing(int32_t group) {
    std::string text = "'";
    text += std::to_string(group);
    text += "' is not in employee";
    return text;
}

}  // namespace

// Returns the stored record itself, so changes through the reference alter the state in memory but
// reach the store only with SaveAdornBean. Throws when the group has no record.
AdornBean::Adorn& BeanBaseManager::GetAdornBean(int32_t group) {
    AdornBean::Adorn* bean = AdornBeans.Find(group);
    if (bean == nullptr) throw NotFoundKeyException("group " + std::to_string(group) + " not found on AdornBeans");
    return *bean;
}

// A group without a record reads as level 0, which AdornUnLocked takes as locked. Unlike
// GetAdornBean, this can be asked about any group without throwing.
int32_t BeanBaseManager::GetAdornLv(int32_t group) const {
    const AdornBean::Adorn* bean = AdornBeans.Find(group);
    return bean == nullptr ? 0 : bean->AdornLevel();
}

bool BeanBaseManager::AdornUnLocked(int32_t group) const { return GetAdornLv(group) != 0; }

// Changes the level, saves, then notifies, so receivers that read the store back see the new
// level. Setting level 1 sends UnlockAdorn and setting level 2 sends UpgradeAdorn; the old level
// is not compared, so setting level 1 twice sends the unlock twice.
void BeanBaseManager::SetAdornLv(int32_t group, int32_t level) {
    if (AdornBean::Adorn* bean = AdornBeans.Find(group)) {
        bean->SetAdornLevel(level);
        SaveAdornBean();
        // The row is looked up with the new level, so the body describes what the decoration has
        // become.
        GameEvents::Notification(LevelNotify(level, Notify::UnlockAdorn, Notify::UpgradeAdorn),
                                 NotifyBody("adorn", RowOrNone(DataManager::Instance().GetAdorn(group, level))));
        return;
    }
    NoRecord("decoration", group);
    SaveAdornBean();
}

// Throws on an unknown group, unlike SetAdornLv, so a time is never silently dropped.
void BeanBaseManager::SetAdornProductTime(int32_t group, platform::DateTime time) {
    AdornBean::Adorn* bean = AdornBeans.Find(group);
    if (bean == nullptr) throw NotFoundKeyException("Group " + std::to_string(group) + " not found in Adorn.json");
    bean->ProductTime = time;
    // Stored at once: the production is paid for, or its product was collected, in the same step.
    SaveAdornBean();
}

platform::DateTime BeanBaseManager::GetAdornProductTime(int32_t group) {
    const AdornBean::Adorn* bean = AdornBeans.Find(group);
    if (bean == nullptr) throw NotFoundKeyException("Group " + std::to_string(group) + " not found in Adorn.json");
    return bean->ProductTime;
}

// A missing record gives -1 here, not the 0 that GetAdornLv gives, so a test against 0 does not
// cover a hairstyle without a record.
int32_t BeanBaseManager::GetHairLv(int32_t group) const {
    const HairBean::Hair* bean = HairBeans.Find(group);
    return bean == nullptr ? -1 : bean->HairLevel();
}

// Follows the same order as SetAdornLv: change, save, then notify. An unknown group is logged and
// sends no event.
void BeanBaseManager::SetHairLv(int32_t group, int32_t level) {
    if (HairBean::Hair* bean = HairBeans.Find(group)) {
        bean->SetHairLevel(level);
        SaveHairBean();
        // The body is the decoration row of the same group and level, as the reaction table expects.
        GameEvents::Notification(LevelNotify(level, Notify::UnlockHair, Notify::UpgradeHair),
                                 NotifyBody("Hair", RowOrNone(DataManager::Instance().GetAdorn(group, level))));
        return;
    }
    NoRecord("hairstyle", group);
    SaveHairBean();
}

// The caller supplies the exception text, which is built before the lookup even when the employee
// exists.
EmployeeBean::Employee& BeanBaseManager::NeedEmployee(int32_t group, const std::string& message) {
    EmployeeBean::Employee* bean = employeeBeans.Find(group);
    if (bean == nullptr) throw NotFoundKeyException(message);
    return *bean;
}

// Reuses the non-const lookup. The cast is sound because that lookup changes nothing and the
// result goes back out as a const reference.
const EmployeeBean::Employee& BeanBaseManager::NeedEmployee(int32_t group, const std::string& message) const {
    return const_cast<BeanBaseManager*>(this)->NeedEmployee(group, message);
}

// Throws for an unknown employee, where the decoration and hairstyle getters return a fallback
// level. Callers must pass a group that has a record.
int32_t BeanBaseManager::GetEmployeeLv(int32_t group) const {
    return NeedEmployee(group, EmployeeMissing(group)).EmployeeLevel();
}

// Unlike GetEmployeeLv, does not throw for an unknown group: it logs a warning and sends no event.
// For a known one the level is saved before the event goes out.
void BeanBaseManager::SetEmployeeLv(int32_t group, int32_t level) {
    if (EmployeeBean::Employee* bean = employeeBeans.Find(group)) {
        bean->SetEmployeeLevel(level);
        SaveEmployeeBean();
        GameEvents::Notification(LevelNotify(level, Notify::UnlockEmpolyee, Notify::UpgradeEmpolyee),
                                 NotifyBody("employee", RowOrNone(DataManager::Instance().GetEmployee(group, level))));
        return;
    }
    NoRecord("employee", group);
    SaveEmployeeBean();
}

// A missing record reads as no advert lock.
bool BeanBaseManager::GetEmployeeADLock(int32_t group) const {
    const EmployeeBean::Employee* bean = employeeBeans.Find(group);
    return bean != nullptr && bean->ShowADLock();
}

// An unknown group is ignored without a warning, though the save still runs.
void BeanBaseManager::SetEmployeeADLock(int32_t group, bool locked) {
    if (EmployeeBean::Employee* bean = employeeBeans.Find(group)) bean->SetShowADLock(locked);
    SaveEmployeeBean();
}

platform::DateTime BeanBaseManager::GetEmployeeUnlockCD(int32_t group) const {
    return NeedEmployee(group, EmployeeMissing(group)).CDTime;
}

// The cooldown, work state and due time setters all throw on an unknown employee before anything
// is written, and save straight after the change.
void BeanBaseManager::SetEmployeeUnlockCD(int32_t group, platform::DateTime time) {
    NeedEmployee(group, EmployeeMissing(group)).CDTime = time;
    SaveEmployeeBean();
}

int32_t BeanBaseManager::GetEmployeeState(int32_t group) const {
    return NeedEmployee(group, EmployeeMissing(group)).workState;
}

// The state number is stored as given, with no range check here.
void BeanBaseManager::SetEmployeeState(int32_t group, int32_t state) {
    NeedEmployee(group, EmployeeMissing(group)).workState = state;
    SaveEmployeeBean();
}

platform::DateTime BeanBaseManager::GetEmployeeDueTime(int32_t group) const {
    return NeedEmployee(group, EmployeeMissing(group)).dueTime;
}

void BeanBaseManager::SetEmployeeDueTime(int32_t group, platform::DateTime time) {
    NeedEmployee(group, EmployeeMissing(group)).dueTime = time;
    SaveEmployeeBean();
}

// Shared lookup for the customer methods that require a record; the reference points into the
// store, so a write through it still needs SaveCustomerBean.
CustomerBean& BeanBaseManager::NeedCustomer(int32_t group) {
    CustomerBean* bean = Customers.Find(group);
    if (bean == nullptr) throw NotFoundKeyException("'" + std::to_string(group) + "' is not in CustomerBean");
    return *bean;
}

const CustomerBean& BeanBaseManager::NeedCustomer(int32_t group) const {
    return const_cast<BeanBaseManager*>(this)->NeedCustomer(group);
}

// Locking a customer again is saved but announces nothing; only an unlock sends an event.
void BeanBaseManager::SetCustomerUnlock(int32_t group, bool unlocked) {
    CustomerBean& bean = NeedCustomer(group);
    bean.Unlocked = unlocked;
    SaveCustomerBean();
    // The body carries a pointer to the live record, not a copy, so a receiver sees later changes
    // too and must not keep the pointer beyond the record's life.
    if (unlocked) GameEvents::Notification(Notify::UnlockCustomer, NotifyBody("Customer", &bean));
}

bool BeanBaseManager::GetCustomerUnlock(int32_t group) const { return NeedCustomer(group).Unlocked; }

// Can only turn the mark on; there is no argument to clear it.
void BeanBaseManager::SetCustomerAttended(int32_t group) {
    NeedCustomer(group).attended = true;
    SaveCustomerBean();
}

bool BeanBaseManager::GetCustomerAttended(int32_t group) const { return NeedCustomer(group).attended; }

// Builds a new list on each call, in the order Customers iterates, and takes the number from the
// record's Group field rather than from the map key. It is empty when nobody is unlocked.
std::vector<int32_t> BeanBaseManager::GetUnlockedCustomers() const {
    std::vector<int32_t> groups;
    for (const auto& [key, bean] : Customers)
        if (bean.Unlocked) groups.push_back(bean.Group);
    return groups;
}

// Lets a caller change several fields with a single save. An unknown group is skipped silently,
// without running the setter. The setter must not be empty, as calling an empty std::function
// throws std::bad_function_call.
void BeanBaseManager::SetCustomerBeanProp(int32_t group, const std::function<void(CustomerBean&)>& setter) {
    CustomerBean* bean = Customers.Find(group);
    if (bean == nullptr) return;
    setter(*bean);
    SaveCustomerBean();
}

void BeanBaseManager::SetCustomerGetedReward(int32_t group, bool claimed) {
    NeedCustomer(group).GetedReward = claimed;
    SaveCustomerBean();
}

// Reads through GetCustomerProp with a small accessor, whereas the matching setter uses
// NeedCustomer and throws on an unknown group.
bool BeanBaseManager::GetCustomerGetedReward(int32_t group) const {
    return GetCustomerProp(group, [](const CustomerBean& bean) { return bean.GetedReward; });
}

void BeanBaseManager::SetCustomerGuideFirst(int32_t group, bool due) {
    NeedCustomer(group).GUIDEFirst = due;
    SaveCustomerBean();
}

bool BeanBaseManager::GetCustomerGuideFirst(int32_t group) const {
    return GetCustomerProp(group, [](const CustomerBean& bean) { return bean.GUIDEFirst; });
}

}  // namespace Vexel
