#pragma once
#include <cstdint>
#include <optional>

#include "core/config/Customer.h"

namespace Vexel {

class BeanManager;

// The one-time reward of a customer group's first visit, collected in the first-visit window or
// in the catalogue, whichever comes first. The reward is paid in the currency of `type` (0 silver,
// 1 gold, 2 prestige); a row without reward, or with a currency the game does not know, has
// nothing to collect.
class FirstVisitReward {
public:
    // Whether the row names a reward the game can pay.
    static bool Payable(const Customer& row);
    // Attended, not collected yet and payable.
    static bool Collectable(const Customer& row, const BeanManager& beans);
    // Pays the reward and marks it collected in one transaction, after checking again that it is
    // collectable, so a second tap pays nothing. The amount paid, or none.
    static std::optional<int64_t> Collect(const Customer& row, BeanManager& beans);
    // A group whose row has nothing to pay has nothing left to collect once it has visited.
    static void SettleUnpayable(const Customer& row, BeanManager& beans);
};

}  // namespace Vexel
