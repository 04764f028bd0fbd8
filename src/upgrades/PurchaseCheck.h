#pragma once
#include <cstdint>
#include <vector>

#include "upgrades/PlayerStanding.h"
#include "upgrades/PurchaseTerms.h"

namespace Vexel {

// Whether the player can take the next step of a group now: the one judgement behind every buy
// button, its claim line, the price-difference offer and the badges.
struct PurchaseCheck {
    PurchaseTerms terms;
    bool last = false;                // the last level: nothing to buy
    std::vector<Claim> unmet;         // the claims not met, in the terms' order
    bool silverCovered = false;       // true too when there is no silver price
    bool goldCovered = false;         // true too when there is no gold price
    bool canBuy = false;              // every claim met and every price covered, at a level below the last
    int64_t shortfall = 0;            // silver still missing for the silver price
    bool priceDifferenceAdvert = false;  // the top-up advert may be offered (if one is ready)

    bool ClaimsMet() const { return unmet.empty(); }
    bool Met(Claim::Kind kind) const;

    static bool IsMet(const Claim& claim, const PlayerStanding& standing);
    static PurchaseCheck Evaluate(const PurchaseTerms& terms, bool last, const PlayerStanding& standing);
};

}  // namespace Vexel
