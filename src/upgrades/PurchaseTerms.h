#pragma once
#include <cstdint>
#include <vector>

#include "core/config/Adorn.h"
#include "core/config/Hair.h"
#include "core/config/UnlockFunc.h"
#include "upgrades/PriceTag.h"

namespace Vexel {

// One condition of a purchase, as the rows write them.
struct Claim {
    enum class Kind { Prestige, Hair, Letter, Adorn };
    Kind kind = Kind::Prestige;
    int64_t value = 0;  // prestige needed, hairstyle group, letter id or decoration group
    int32_t level = 0;  // the decoration level needed (Adorn only)
};

// The price and the claims of the step from a row's level to the next, read once from the row so
// that windows and badges judge the same thing. Only the claims a row really sets are listed: a
// claim field below 1, or the text "-1", is no claim.
struct PurchaseTerms {
    PriceTag price;
    std::vector<Claim> claims;  // in the order the row's fields come

    // Both prices of a decoration row (gold and silver may both be set, and then both are paid);
    // claims prestige, hairstyle, letter.
    static PurchaseTerms Of(const Adorn& row);
    // A hairstyle's price in the currency of UnlockCostType (0 silver, 1 gold, -1 free, any other
    // refused); claims prestige, letter, decoration ("group,level"; a text that is neither "-1"
    // nor two numbers refuses the purchase).
    static PurchaseTerms Of(const Hair& row);

    // An area's price in the currency of UnlockCostType (0 silver, 1 gold, any other refused, so
    // the icon, the check and the payment never name different currencies) and its one claim:
    // kind "0" is prestige of at least the value; any other kind, or a value that does not read,
    // can never be met and refuses the purchase.
    static PurchaseTerms Of(const UnlockFunc& row);

    // The claim of that kind, or nullptr when the row sets none.
    const Claim* Find(Claim::Kind kind) const;
};

}  // namespace Vexel
