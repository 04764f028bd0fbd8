/*
 * Moves the player's state between the preference store and the records in memory, with a load and
 * a save for each group of keys. A typical load reads the stored value, drops records whose config
 * row is gone, brings numbers into range, and then adds records for table entries that have none,
 * so later code finds one for each. Loads build on each other: new customers look at hair levels,
 * and the limits on waits need the login time. Saves that write several keys do so inside one
 * transaction.
 */
#include "core/BeanBaseManager.h"

#include <limits>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/RecordJson.h"
#include "core/SaveRepair.h"
#include "core/Saturating.h"
#include "core/SavedText.h"
#include "platform/Engine.h"

namespace Vexel {
namespace {

// Cap given to new bag entries and to saved ones whose own cap is not positive.
constexpr int32_t kBagCap = 9999;
// A lucky-bag play comes back this many minutes after the last one.
constexpr int kSachetReturnMinutes = 5;

// The highest level a group's rows describe (the row at index L is level L).
template <class Row>
int32_t TopLevel(const std::vector<Row>* rows) {
    // Four rows give level 3. A missing or empty group gives 0, which keeps the range 0 to top
    // valid for clamping.
    return rows == nullptr || rows->empty() ? 0 : int32_t(rows->size()) - 1;
}

// There are 44 language numbers, 0 to 43.
bool KnownLanguage(int32_t language) { return language >= 0 && language <= 43; }

// The level a new game gives a group: decorations and hairstyles that cost nothing come built.
int32_t AdornStartLevel(const std::vector<Adorn>& rows) { return rows.front().NormalUnlockCost == -1 ? 1 : 0; }
// Needs at least one row. The mark for a free group is -1 in its first row; a claim of 0 does not
// count as free here.
int32_t HairStartLevel(const std::vector<Hair>& rows) { return rows.front().PrestigeClaim == -1 ? 1 : 0; }

// Loads a map of levelled records (decorations, hairstyles, employees): records of groups that
// left the table are dropped, levels are brought within the group's rows, and every group of the
// table gets a record made by `make`.
template <class Record, class Row, class Make>
void LoadLevelled(OrderedMap<Record>& beans, SaveReader& reader, const char* key, const GroupedTable<Row>& table,
                  int32_t Record::*group, int32_t (Record::*level)() const, void (Record::*setLevel)(int32_t),
                  Make make) {
    beans = reader.Map<Record>(key);
    // Runs before the levels are checked, so no work is spent on groups that are about to go.
    SaveRepair::DropUnknown(beans, reader, key, [&](int32_t id) { return table.Find(id) != nullptr; });
    for (auto& [id, bean] : beans) {
        // With five rows the top level is 4, so a saved 9 becomes 4 and a saved -1 becomes 0.
        const int32_t clamped = SaveRepair::Clamp(reader, key, "level of group " + id, (bean.*level)(), 0,
                                                  TopLevel(table.Find(bean.*group)));
        // The setter is called only on a real change, because setting a decoration's level raises
        // a state change.
        if (clamped != (bean.*level)()) (bean.*setLevel)(clamped);
    }
    for (const auto& entry : table) {
        // Looked up first so that make does not run for groups that have a record: building a
        // decoration record raises a state change too.
        if (beans.Contains(entry.key)) continue;
        beans.TryAdd(entry.key, make(entry));
    }
}

}  // namespace

// Needs a current engine, so loads that compare dates cannot run before one exists.
platform::DateTime BeanBaseManager::Now() { return platform::Engine::Current().clock().Now(); }

// Gives the latest believable end of a wait. With the clock at 10:00, a last login at 12:00 the
// same day and a wait of 300 seconds, it is 12:05 tomorrow. It reads the login time, so the
// currency must be loaded first.
platform::DateTime BeanBaseManager::LatestEnd(double waitSeconds) const {
    // A clock turned back by up to a day keeps its waits whole; a wait ending later than that (a
    // date centuries ahead) cannot come from the game.
    return std::max(Now(), Currency.PlayerLoginTime).AddDays(1).AddSeconds(waitSeconds);
}

// Changes the language in memory and tells the game manager if there is one; the store is written
// by SaveSystemCfg.
void BeanBaseManager::SetLanguage(int32_t language) {
    language_ = language;
    if (GameManager* manager = GameManager::Instance()) manager->OnLanguageModify();
}

// Read straight from the store on each call. There is no copy in memory, so SaveBean has nothing
// to write for it.
int32_t BeanBaseManager::LoginTimes() { return reader_.Int("LoginTimes", 0); }

void BeanBaseManager::SetLoginTimes(int32_t times) { store_.SetInt("LoginTimes", times); }

// The order matters. Currency comes before the promotion and the lucky bag, whose time limits use
// the login time, and hairstyles come before customers, whose unlocking depends on hair levels.
void BeanBaseManager::LoadBean() {
    LoadSystemCfg();
    LoadPlayerCurrency();
    LoadGuideBean();
    LoadAdornBean();
    LoadHairBean();
    LoadEmployeeBean();
    LoadCustomerBean();
    LoadMainTaskBean();
    LoadDailyTaskBean();
    LoadAdvertiseBean();
    LoadAdvertisingBean();
    LoadAppointmentBean();
    LoadBagBean();
    LoadProductBean();
    LoadSachetBean();
}

// Wraps all the saves in one outer transaction, so the ones they open themselves are nested in it.
// If a save throws, the outer Commit is not reached.
void BeanBaseManager::SaveBean() {
    platform::PreferenceTransaction transaction(store_);
    SaveSystemCfg();
    SavePlayerCurrency();
    SaveGuideBean();
    SaveAdornBean();
    SaveHairBean();
    SaveEmployeeBean();
    SaveCustomerBean();
    SaveMainTaskBean();
    SaveDailyTaskBean();
    SaveAdvertiseBean();
    SaveAdvertisingBean();
    SaveAppointmentBean();
    SaveBagBean();
    SaveProductBean();
    SaveSachetBean();
    store_.Flush();
    transaction.Commit();
}

// Lets a caller group several saves, whose own transactions then nest in this one. If change
// throws, Commit is skipped.
void BeanBaseManager::Atomically(const std::function<void()>& change) {
    platform::PreferenceTransaction transaction(store_);
    change();
    transaction.Commit();
}

void BeanBaseManager::SaveSystemCfg() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetInt("Language", language_);
    // The key is called Sound but holds the mute flag: a stored true means that the sound is off.
    store_.SetString("Sound", FlagText(isMute_));
    transaction.Commit();
}

// Sets language_ directly and not through SetLanguage, so loading does not notify the game
// manager.
void BeanBaseManager::LoadSystemCfg() {
    const int32_t device = platform::Engine::Current().device().language;
    language_ = reader_.Int("Language", device);
    // A saved 50 ends up here and is replaced by the device's language, which is also the value
    // used when the key is absent.
    if (!KnownLanguage(language_)) {
        reader_.Repaired("Language", "language " + std::to_string(language_) + " is unknown; using the device's");
        language_ = device;
    }
    isMute_ = reader_.Flag("Sound", false);
}

void BeanBaseManager::SavePlayerCurrency() {
    WriteWallet(Currency.PlayerGold(), Currency.PlayerPrestige(), Currency.PlayerSilver());
}

// Takes the balances as arguments, so amounts other than those in Currency can be written; the
// login time and day still come from Currency.
void BeanBaseManager::WriteWallet(int64_t gold, int64_t prestige, int64_t silver) {
    platform::PreferenceTransaction transaction(store_);
    store_.SetString("PlayerGold", std::to_string(gold));
    store_.SetString("PlayerPrestige", std::to_string(prestige));
    store_.SetString("PlayerSilver", std::to_string(silver));
    store_.SetString("PlayerLoginTime", Currency.PlayerLoginTime.ToText());
    store_.SetInt("PlayerLoginDay", Currency.PlayerLoginDay);
    transaction.Commit();
}

void BeanBaseManager::LoadPlayerCurrency() {
    // Reads one balance. An absent key gives the fallback, and a stored -5 is reported and becomes
    // 0.
    const auto amount = [this](const char* key, int64_t fallback) {
        const int64_t value = reader_.Amount(key, fallback);
        if (value >= 0) return value;
        reader_.Repaired(key, "a negative balance " + std::to_string(value) + " is set to 0");
        return int64_t(0);
    };
    Currency.SetPlayerGold(amount("PlayerGold", 0));
    Currency.SetPlayerPrestige(amount("PlayerPrestige", 0));
    // A new player starts with 200 silver and no gold or prestige.
    Currency.SetPlayerSilver(amount("PlayerSilver", 200));
    // The upper limit is the largest value of the type, so in effect only a negative day is
    // corrected.
    Currency.PlayerLoginDay = SaveRepair::Clamp(reader_, "PlayerLoginDay", "login day", reader_.Int("PlayerLoginDay", 0),
                                                0, std::numeric_limits<int32_t>::max());
    // A login time that cannot be read counts as today's: the zero date would start the login days again.
    Currency.PlayerLoginTime = reader_.Date("PlayerLoginTime", platform::DateTime::MinValue(), std::nullopt, Now());
    // Comes last because both the login day and the login time have to be in place.
    ApplyLoginDay();
}

void BeanBaseManager::SaveGuideBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetInt("GUIDE", GuideStep);
    // FirstAD15 is kept under the key GUIDEAD009; loading uses the same key, so neither side can
    // change alone.
    store_.SetInt("GUIDEAD009", FirstAD15);
    transaction.Commit();
}

void BeanBaseManager::LoadGuideBean() {
    // A step that cannot be read counts as a finished tutorial: treating it as a fresh game would
    // wipe the whole save.
    GuideStep = reader_.Int("GUIDE", 0, 18);
    FirstAD15 = reader_.Int("GUIDEAD009", 0);
}

// The whole map is stored as one text value, so a change to one record rewrites them all.
void BeanBaseManager::SaveAdornBean() { store_.SetString("Adorn", RecordJson::WriteMap(AdornBeans)); }

void BeanBaseManager::LoadAdornBean() {
    // A group without a record starts at level 1 when it is free and at 0 otherwise.
    LoadLevelled(AdornBeans, reader_, "Adorn", DataManager::Instance().GetAllAdorns(), &AdornBean::Adorn::AdornGroup,
                 &AdornBean::Adorn::AdornLevel, &AdornBean::Adorn::SetAdornLevel,
                 [](const auto& group) { return AdornBean(group.rows.front().Group, AdornStartLevel(group.rows)).AdornEntity; });
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    // The upper limits are the largest values of the types, so this corrects negative counts: -2
    // wishes become 0.
    for (auto& [key, bean] : AdornBeans) {
        bean.UsedCount = SaveRepair::Clamp(reader_, "Adorn", "wishes used of group " + key, bean.UsedCount, 0, most);
        bean.ParyAdCount = SaveRepair::Clamp(reader_, "Adorn", "advert wishes of group " + key, bean.ParyAdCount, 0, most);
        bean.AdVidwCount = SaveRepair::Clamp(reader_, "Adorn", "adverts watched of group " + key, bean.AdVidwCount,
                                             int64_t(0), std::numeric_limits<int64_t>::max());
    }
}

void BeanBaseManager::SaveHairBean() { store_.SetString("Hair", RecordJson::WriteMap(HairBeans)); }

void BeanBaseManager::LoadHairBean() {
    // New records follow the same rule as decorations, with the prestige claim of the first row
    // deciding whether the style is free.
    LoadLevelled(HairBeans, reader_, "Hair", DataManager::Instance().GetAllHairs(), &HairBean::Hair::HairGroup,
                 &HairBean::Hair::HairLevel, &HairBean::Hair::SetHairLevel,
                 [](const auto& group) { return HairBean(group.rows.front().Group, HairStartLevel(group.rows)).HairEntity; });
}

void BeanBaseManager::SaveEmployeeBean() { store_.SetString("Employee", RecordJson::WriteMap(employeeBeans)); }

void BeanBaseManager::LoadEmployeeBean() {
    LoadLevelled(employeeBeans, reader_, "Employee", DataManager::Instance().GetAllEmployees(),
                 &EmployeeBean::Employee::EmployeeGroup, &EmployeeBean::Employee::EmployeeLevel,
                 &EmployeeBean::Employee::SetEmployeeLevel, [](const auto& group) {
                     // New employee records start at level 0, and group 1000 is the one built with
                     // true as its last argument.
                     return EmployeeBean(group.rows.front().Group, 0, group.key == "1000").EmployeeEntity;
                 });
}

// Adds up the levels gained above each group's starting level, over decorations and hairstyles. A
// free decoration at level 4 counts 3 and a paid style at level 2 counts 2, which makes 5.
// Employees are not included.
int32_t BeanBaseManager::LevelsBought() const {
    const DataManager& data = DataManager::Instance();
    int32_t bought = 0;
    const auto count = [&bought](const auto& beans, const auto& table, auto level, auto startLevel) {
        // Walks the config table and not the records, because the starting level comes from the
        // group's rows. A group without a record adds nothing.
        for (const auto& group : table) {
            const auto* bean = beans.Find(group.key);
            // A free group whose saved level is 0 would give -1, so the difference stops at 0. The
            // sum stays at the largest int32_t instead of overflowing.
            if (bean != nullptr) bought = SaturatingAdd(bought, std::max(0, ((*bean).*level)() - startLevel(group.rows)));
        }
    };
    count(AdornBeans, data.GetAllAdorns(), &AdornBean::Adorn::AdornLevel,
          [](const auto& rows) { return AdornStartLevel(rows); });
    count(HairBeans, data.GetAllHairs(), &HairBean::Hair::HairLevel, [](const auto& rows) { return HairStartLevel(rows); });
    return bought;
}

// Level 0 means not hired, so one record above it is enough; with no records the answer is false.
bool BeanBaseManager::AnyStaffHired() const {
    return std::ranges::any_of(employeeBeans, [](const auto& entry) { return entry.second.EmployeeLevel() > 0; });
}

void BeanBaseManager::SaveCustomerBean() { store_.SetString("Customer", RecordJson::WriteMap(Customers)); }

void BeanBaseManager::LoadCustomerBean() {
    const DataManager& data = DataManager::Instance();
    Customers = reader_.Map<CustomerBean>("Customer");
    // The customer table is a flat list, so a group is known when at least one row carries its
    // number.
    SaveRepair::DropUnknown(Customers, reader_, "Customer", [&](int32_t group) {
        return std::ranges::any_of(data.GetAllCustomer(), [group](const Customer& row) { return row.Group == group; });
    });
    for (const Customer& row : data.GetAllCustomer()) {
        const std::string key = std::to_string(row.Group);
        // Keeps a saved customer as it is, and also stops a second row of the same group from
        // making another record.
        if (Customers.Contains(key)) continue;
        CustomerBean bean;
        bean.Group = row.Group;
        // A customer tied to a hairstyle starts unlocked if that style is already built; -1 means
        // no style is named, and the customer starts locked. This reads the hair levels, so
        // LoadHairBean must have run.
        bean.Unlocked = row.UnlockHair != -1 && GetHairLv(row.UnlockHair) > 0;
        bean.GUIDEFirst = true;
        Customers.TryAdd(key, bean);
    }
}

// The current task and the task records are written in one transaction because they describe the
// same progress.
void BeanBaseManager::SaveMainTaskBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetInt("CurrentMainTask", CurrentTask);
    store_.SetString("MainTask", RecordJson::WriteMap(mainTaskBeans));
    transaction.Commit();
}

void BeanBaseManager::LoadMainTaskBean() {
    const DataManager& data = DataManager::Instance();
    // Only a negative number is corrected here; the task is not compared with the rows of the
    // table.
    CurrentTask = SaveRepair::Clamp(reader_, "CurrentMainTask", "task", reader_.Int("CurrentMainTask", 0), 0,
                                    std::numeric_limits<int32_t>::max());
    mainTaskBeans = reader_.Map<MainTaskBean>("MainTask");
    SaveRepair::DropUnknown(mainTaskBeans, reader_, "MainTask", [&](int32_t id) {
        return std::ranges::any_of(data.GetAllMainTasks(), [id](const MainTask& row) { return row.ID == id; });
    });
    for (const MainTask& row : data.GetAllMainTasks()) {
        MainTaskBean bean;
        bean.ID = row.ID;
        // TryAdd leaves a saved record alone, so the fresh one is used just for rows without one.
        mainTaskBeans.TryAdd(std::to_string(row.ID), bean);
    }
}

void BeanBaseManager::SaveDailyTaskBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetString("DailyTask", RecordJson::WriteMap(dailyTaskBeans));
    store_.SetString("DailyTaskTime", dailyTaskTime_.ToText());
    transaction.Commit();
}

void BeanBaseManager::LoadDailyTaskBean() {
    // Tasks whose build time cannot be read are kept as if built now.
    dailyTaskTime_ = reader_.Date("DailyTaskTime", platform::DateTime::MinValue(), std::nullopt, Now());
    // The optional tells a save without a task list from one with a list: without one, new tasks
    // are built below.
    std::optional<OrderedMap<DailyTaskBean>> stored = reader_.StoredMap<DailyTaskBean>("DailyTask");
    if (stored) {
        const DataManager& data = DataManager::Instance();
        SaveRepair::DropUnknown(*stored, reader_, "DailyTask", [&](int32_t id) {
            return std::ranges::any_of(data.GetAllDailys(), [id](const DailyTasks& row) { return row.ID == id; });
        });
    }
    // The division cuts toward zero. Tasks built 23 hours ago give 0 and are kept, while at
    // exactly 24 hours the result is -1 and they are rebuilt. A build time three days ahead gives
    // 3 and keeps them.
    const bool keep = stored && (dailyTaskTime_.Ticks() - Now().Ticks()) / platform::DateTime::TicksPerDay >= 0;
    // A build time ahead of the clock (the clock was turned back) stays: the tasks are kept until
    // a whole day has passed since it, so no new tasks come from turning the clock back and forth.
    if (keep) {
        dailyTaskBeans = std::move(*stored);
    } else {
        BuildDailyTasks();
    }
}

void BeanBaseManager::SaveAdvertiseBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetInt("Advertise", advertise.AdvertiseLv());
    store_.SetString("AdvertiseCDTime", advertise.CDTime.ToText());
    transaction.Commit();
}

void BeanBaseManager::LoadAdvertiseBean() {
    const DataManager& data = DataManager::Instance();
    // The table is not assumed to be sorted, so the highest level is searched for.
    int32_t top = 0;
    for (const Advertise& row : data.GetAllAdvertise()) top = std::max(top, row.Level);
    // There is no lower limit, so a level below 0 passes through here and is handled like 0
    // further down.
    advertise.SetAdvertiseLv(SaveRepair::Clamp(reader_, "Advertise", "promotion level", reader_.Int("Advertise", 0),
                                               std::numeric_limits<int32_t>::min(), top));
    // The longest cool-down of all rows is used, so the limit does not depend on which level
    // started the running one.
    int32_t longestCoolDown = 0;
    for (const Advertise& row : data.GetAllAdvertise()) longestCoolDown = std::max(longestCoolDown, row.CdTime);
    advertise.CDTime = SaveRepair::NoLaterThan(reader_, "AdvertiseCDTime",
                                               reader_.Date("AdvertiseCDTime", platform::DateTime::MinValue()),
                                               LatestEnd(longestCoolDown));
    // A promotion with a level above 0 is left alone. Otherwise it gets the level of a row that
    // claims no prestige; if several do, the last one in the table stands.
    if (advertise.AdvertiseLv() > 0) return;
    for (const Advertise& row : data.GetAllAdvertise())
        if (row.PrestigeClaim == 0) advertise.SetAdvertiseLv(row.Level);
}

void BeanBaseManager::SaveAdvertisingBean() { store_.SetString("ADLevel", RecordJson::WriteMap(AdvertisingBeans)); }

void BeanBaseManager::LoadAdvertisingBean() {
    const DataManager& data = DataManager::Instance();
    AdvertisingBeans = reader_.Map<AdvertisingBean>("ADLevel");
    // Has to come before the loop below, which dereferences the list of each remaining group
    // without checking it for null.
    SaveRepair::DropUnknown(AdvertisingBeans, reader_, "ADLevel",
                            [&](int32_t group) { return data.GetAdvertisingList(group) != nullptr; });
    for (auto& [key, bean] : AdvertisingBeans) {
        // Starts at 1, the lowest level a boost can have, so the range stays valid even if no row
        // has a higher one. With a top of 5, a saved 0 becomes 1 and a saved 8 becomes 5.
        int32_t top = 1;
        for (const Advertising& row : *data.GetAdvertisingList(SaveRepair::IdOf(key).value())) top = std::max(top, row.Level);
        bean.Level = SaveRepair::Clamp(reader_, "ADLevel", "level of group " + key, bean.Level, 1, top);
        bean.ClickNum = SaveRepair::Clamp(reader_, "ADLevel", "adverts of group " + key, bean.ClickNum, 0,
                                          std::numeric_limits<int32_t>::max());
    }
    // Groups new to the table get a record at level 1; TryAdd keeps those already loaded.
    for (const auto& group : data.GetAllAdvertisings()) {
        AdvertisingBean bean;
        bean.Level = 1;
        bean.Group = group.rows.front().Group;
        AdvertisingBeans.TryAdd(group.key, bean);
    }
    // Runs once the records are complete, so it sees both the saved boosts and the new ones.
    ExpireAdvertising();
}

void BeanBaseManager::SaveAppointmentBean() {
    store_.SetString("AppointmentTask", RecordJson::WriteMap(appointmentTaskBeans));
}

// Each group holds a list of tasks, so the records are checked twice: first whole groups against
// the table, then the tasks of a group against its rows.
void BeanBaseManager::LoadAppointmentBean() {
    const DataManager& data = DataManager::Instance();
    appointmentTaskBeans = reader_.Map<std::vector<AppointmentTaskBean>>("AppointmentTask");
    SaveRepair::DropUnknown(appointmentTaskBeans, reader_, "AppointmentTask",
                            [&](int32_t group) { return data.GetAllAppointmentTask().Find(group) != nullptr; });
    for (const auto& group : data.GetAllAppointmentTask()) {
        // Refers to the list inside the map, either the saved one or a new empty one, so the
        // changes below go straight into the map.
        std::vector<AppointmentTaskBean>& list = appointmentTaskBeans.TryAdd(group.key, {});
        SaveRepair::DropUnknown(list, reader_, "AppointmentTask", [&](const AppointmentTaskBean& bean) {
            return std::ranges::any_of(group.rows, [&](const AppointmentTask& row) { return row.ID == bean.ID; });
        });
        // Rows added to a group after it was saved get their records too.
        for (const AppointmentTask& row : group.rows) {
            // The list is searched again for each row, including records just added, so a repeated
            // ID in the table does not give two records.
            if (std::ranges::any_of(list, [&](const AppointmentTaskBean& bean) { return bean.ID == row.ID; })) continue;
            AppointmentTaskBean bean;
            bean.Group = row.Group;
            bean.ID = row.ID;
            list.push_back(bean);
        }
    }
}

void BeanBaseManager::SaveBagBean() { store_.SetString("Bag", RecordJson::WriteList(bagBeans)); }

void BeanBaseManager::LoadBagBean() {
    const DataManager& data = DataManager::Instance();
    bagBeans = reader_.List<BagBean>("Bag");
    // Makes the test for one bag entry. It holds the entry by reference, so it must be used while
    // that entry exists.
    const auto isRow = [](const BagBean& bean) {
        return [&bean](const Product& row) { return row.Group == bean.ItemGroup && row.Level == bean.ItemLv; };
    };
    SaveRepair::DropUnknown(bagBeans, reader_, "Bag",
                            [&](const BagBean& bean) { return std::ranges::any_of(data.GetAllProducts(), isRow(bean)); });
    for (BagBean& bean : bagBeans) {
        const std::string what = "product " + std::to_string(bean.ItemGroup) + "/" + std::to_string(bean.ItemLv);
        // Done before the clamp, which would otherwise have a top of 0 or less. An entry with
        // 12000 units and no cap gets the cap 9999 and then 9999 units.
        if (bean.MaxNum <= 0) bean.MaxNum = kBagCap;
        bean.Number = SaveRepair::Clamp(reader_, "Bag", "count of " + what, bean.Number, 0, bean.MaxNum);
    }
    for (const Product& row : data.GetAllProducts()) {
        const bool held = std::ranges::any_of(
            bagBeans, [&](const BagBean& bean) { return bean.ItemGroup == row.Group && bean.ItemLv == row.Level; });
        if (held) continue;
        // The values follow the field order of BagBean: group, level, no units, the cap, and 1 for
        // the production line as source.
        bagBeans.push_back(BagBean{row.Group, row.Level, 0, kBagCap, 1});
    }
}

void BeanBaseManager::SaveProductBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetString("ProductBean", RecordJson::WriteList(productBeans));
    store_.SetInt("PlatformNum", platformNum);
    transaction.Commit();
}

// Loads the shelf. Unlike the bag, it is not filled up from a table, so an empty shelf stays
// empty.
void BeanBaseManager::LoadProductBean() {
    platformNum = SaveRepair::Clamp(reader_, "PlatformNum", "shelf number", reader_.Int("PlatformNum", 0), 0,
                                    std::numeric_limits<int32_t>::max());
    productBeans = reader_.List<ProductBean>("ProductBean");
    // The shelf has three slots, each held at most once.
    std::vector<int32_t> seen;
    // The test remembers the slots it has accepted, so the first record of a slot wins: slots 0,
    // 1, 1, 2 come out as 0, 1, 2. It therefore has to be asked once for each record, in list
    // order.
    SaveRepair::DropUnknown(productBeans, reader_, "ProductBean", [&](const ProductBean& bean) {
        if (seen.size() >= 3 || std::ranges::find(seen, bean.posIdx) != seen.end()) return false;
        seen.push_back(bean.posIdx);
        return true;
    });
    // Corrects negative use counts; there is no upper limit other than that of the type.
    for (ProductBean& bean : productBeans)
        bean.usedNum = SaveRepair::Clamp(reader_, "ProductBean", "uses of slot " + std::to_string(bean.posIdx),
                                         bean.usedNum, 0, std::numeric_limits<int32_t>::max());
}

// Flushes the store itself, which the other saves of a single group leave to SaveBean, so a call
// on its own is enough to flush these two values.
void BeanBaseManager::SaveSachetBean() {
    platform::PreferenceTransaction transaction(store_);
    store_.SetInt("SachetNumber", timesNum);
    store_.SetString("SachetTime", refreshTime.ToText());
    store_.Flush();
    transaction.Commit();
}

void BeanBaseManager::LoadSachetBean() {
    // A negative count becomes 0; the number of plays allowed is not checked here.
    timesNum = SaveRepair::Clamp(reader_, "SachetNumber", "plays used", reader_.Int("SachetNumber", 0), 0,
                                 std::numeric_limits<int32_t>::max());
    // With the return time unreadable, the plays used come back from now on rather than all at once.
    refreshTime = SaveRepair::NoLaterThan(reader_, "SachetTime",
                                          reader_.Date("SachetTime", platform::DateTime::MinValue(), std::nullopt, Now()),
                                          LatestEnd(kSachetReturnMinutes * 60.0));
    // Needs both values loaded: the number of plays used and the time from which they come back.
    ReturnSachetPlays();
}

}  // namespace Vexel
