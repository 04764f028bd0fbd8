/*
 * Decides whether a staff step can be bought and carries it out against the saved data. Check
 * combines price and balance with the cool-down and the locks, and Buy runs it again before
 * paying. The saved cool-down is an end time, so the time left is worked out against the caller's
 * clock.
 */
#include "upgrades/EmployeePurchase.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "upgrades/PurchasePayment.h"

namespace Vexel {

LevelStep<Employee> EmployeePurchase::Step(const Employee& current) {
    return LevelStep<Employee>::At(DataManager::Instance().GetEmployees(current.Group), current.Level);
}

double EmployeePurchase::CoolDownLeft(int32_t group, platform::DateTime now) {
    return BeanManager::Instance()->GetEmployeeUnlockCD(group).SecondsSince(now);
}

int32_t EmployeePurchase::CoolDownMinutes(const Employee& current) {
    const std::vector<Employee>* rows = DataManager::Instance().GetEmployees(current.Group);
    // Rows are indexed from level 0, and the step to a level was timed by the row before it: level
    // 3 reads index 2. Level 0 has no such row and gives 0.
    if (!rows || current.Level < 1 || current.Level > static_cast<int32_t>(rows->size())) return 0;
    return (*rows)[static_cast<size_t>(current.Level) - 1].UpdateTime;
}

bool EmployeePurchase::BackYardLocked(int32_t group, const BeanManager& beans) {
    // Group 600 is never held back, 601 is until the centre is unlocked, and 1000 is exempt.
    return group > FrontStaffLast && group != DirectorGroup && !beans.GetUnlockTherapeuticCentre();
}

PurchaseCheck EmployeePurchase::Check(const Employee& current, platform::DateTime now) {
    BeanManager& beans = *BeanManager::Instance();
    PurchaseTerms terms;
    terms.price = PriceTag::Silver(current.UpdateCost);
    PurchaseCheck check = PurchaseCheck::Evaluate(terms, Step(current).last, PlayerStanding::Of(beans));
    if (CoolDownLeft(current.Group, now) > 0 || BackYardLocked(current.Group, beans) ||
        beans.GetEmployeeADLock(current.Group)) {
        check.canBuy = false;
        // More silver would not lift these blocks, so the advert offer is withdrawn too.
        check.priceDifferenceAdvert = false;
    }
    return check;
}

std::optional<Purchase> EmployeePurchase::Buy(const Employee& current, platform::DateTime now) {
    BeanManager& beans = *BeanManager::Instance();
    // A repeated tap still carries the old row: once level 2 has become 3, a second call with the
    // level 2 row stops here.
    if (beans.GetEmployeeLv(current.Group) != current.Level) return std::nullopt;
    const PurchaseCheck check = Check(current, now);
    if (!check.canBuy) return std::nullopt;
    Purchase bought{current.Group, current.Level + 1, check.terms.price, current.PrestigeAddition};
    const bool paid = PurchasePayment::Pay(beans, bought.paid, [&] {
        // Prestige goes first because it is the one grant here that can fail, before cool-down or
        // level is written.
        if (bought.prestige > 0 && !beans.AddPlayerPrestige(bought.prestige)) return false;
        // Written before the level, so whoever reacts to the new level finds its cool-down in
        // place.
        beans.SetEmployeeUnlockCD(current.Group, now.AddMinutes(current.UpdateTime));
        beans.SetEmployeeLv(current.Group, bought.level);
        return true;
    });
    if (!paid) return std::nullopt;
    PurchasePayment::ReportSpent(current.Name, bought.paid);
    SDK::gt_yuangong(current.Name, bought.level);
    return bought;
}

void EmployeePurchase::Promote(int32_t group, platform::DateTime now) {
    BeanManager& beans = *BeanManager::Instance();
    // With 10 hours left, 2 remain; with 5 left, the end falls in the past and is reset to the
    // minimum date.
    const platform::DateTime end = beans.GetEmployeeUnlockCD(group).AddHours(-PromotionHours);
    beans.SetEmployeeUnlockCD(group, end < now ? platform::DateTime::MinValue() : end);
}

}  // namespace Vexel
