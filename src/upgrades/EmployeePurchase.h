#pragma once
#include <cstdint>
#include <optional>

#include "core/config/Employee.h"
#include "platform/DateTime.h"
#include "upgrades/LevelStep.h"
#include "upgrades/Purchase.h"
#include "upgrades/PurchaseCheck.h"

namespace Vexel {

class BeanManager;

// Hiring an employee (level 0 to 1) or raising it a level from the row of its current level. Each
// step pays the row's silver price, grants the row's prestige and starts the row's cool-down
// (UpdateTime minutes), during which the group cannot be raised again.
class EmployeePurchase {
public:
    // Back-yard staff (groups above 600, the director excepted) are hired once the back yard is open.
    static constexpr int32_t DirectorGroup = 1000;
    static constexpr int32_t FrontStaffLast = 600;
    // The "StaffPromotion" advert takes this much off a running cool-down.
    static constexpr double PromotionHours = 8;

    static LevelStep<Employee> Step(const Employee& current);
    // The price and the balance; no step can be bought while the cool-down runs.
    static PurchaseCheck Check(const Employee& current, platform::DateTime now);
    // The group stands in the back yard, which is still locked.
    static bool BackYardLocked(int32_t group, const BeanManager& beans);
    // Seconds left of the group's cool-down; 0 or less when none runs.
    static double CoolDownLeft(int32_t group, platform::DateTime now);
    // The full length in minutes of the cool-down the level's step started: the row before it.
    static int32_t CoolDownMinutes(const Employee& current);
    // Re-checks against the store first (the saved level must still be the row's, no cool-down,
    // the price covered), then pays, raises the level, grants the prestige and starts the
    // cool-down in one transaction.
    static std::optional<Purchase> Buy(const Employee& current, platform::DateTime now);
    // Takes the promotion advert's hours off the cool-down; one that ends so is cleared.
    static void Promote(int32_t group, platform::DateTime now);
};

}  // namespace Vexel
