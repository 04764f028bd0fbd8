#pragma once
#include <optional>

#include "core/config/Adorn.h"
#include "upgrades/LevelStep.h"
#include "upgrades/Purchase.h"
#include "upgrades/PurchaseCheck.h"

namespace Vexel {

// Buying the next level of a decoration or station group from the row of its current level.
class AdornPurchase {
public:
    // The group's step at the row's level.
    static LevelStep<Adorn> Step(const Adorn& current);
    // The judgement at the row's level; a group of a locked area can never be bought.
    static PurchaseCheck Check(const Adorn& current);
    // Re-checks everything against the store first, so a stale window or a second tap buys
    // nothing: the saved level must still be the row's, the area open, the claims met and every
    // price covered. Then pays, adds the next row's PrestigeAllVal prestige and raises the level,
    // all in one transaction.
    static std::optional<Purchase> Buy(const Adorn& current);
};

}  // namespace Vexel
