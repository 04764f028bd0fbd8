#pragma once
#include <optional>

#include "core/config/Hair.h"
#include "upgrades/LevelStep.h"
#include "upgrades/Purchase.h"
#include "upgrades/PurchaseCheck.h"

namespace Vexel {

// Researching a hairstyle or raising its level from the row of its current level.
class HairPurchase {
public:
    static LevelStep<Hair> Step(const Hair& current);
    static PurchaseCheck Check(const Hair& current);
    // Re-checks against the store first (the saved level must still be the row's, claims met,
    // price covered), then pays and raises the level in one transaction.
    static std::optional<Purchase> Buy(const Hair& current);
};

}  // namespace Vexel
