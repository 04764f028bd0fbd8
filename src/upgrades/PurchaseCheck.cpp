/*
 * Combines terms, level and player standing into one verdict. Evaluate gathers the unmet claims
 * first, because both the buy flag and the advert flag require that list to be empty.
 */
#include "upgrades/PurchaseCheck.h"

#include "upgrades/PriceDifferenceAdvert.h"

namespace Vexel {

// Also true when the terms hold no claim of this kind.
bool PurchaseCheck::Met(Claim::Kind kind) const {
    for (const Claim& claim : unmet)
        if (claim.kind == kind) return false;
    return true;
}

bool PurchaseCheck::IsMet(const Claim& claim, const PlayerStanding& standing) {
    switch (claim.kind) {
        case Claim::Kind::Prestige: return standing.prestige >= claim.value;
        // Any researched level is enough here; claim.level is compared only for decorations.
        case Claim::Kind::Hair: return standing.hairLevel(static_cast<int32_t>(claim.value)) > 0;
        case Claim::Kind::Letter: return standing.hasLetter(static_cast<int32_t>(claim.value));
        case Claim::Kind::Adorn: return standing.adornLevel(static_cast<int32_t>(claim.value)) >= claim.level;
    }
    return false;
}

PurchaseCheck PurchaseCheck::Evaluate(const PurchaseTerms& terms, bool last, const PlayerStanding& standing) {
    PurchaseCheck check;
    check.terms = terms;
    check.last = last;
    for (const Claim& claim : terms.claims)
        if (!IsMet(claim, standing)) check.unmet.push_back(claim);
    const PriceTag& price = terms.price;
    check.silverCovered = standing.silver >= price.silver;
    check.goldCovered = standing.gold >= price.gold;
    check.shortfall = PriceDifferenceAdvert::Shortfall(price.silver, standing.silver);
    // Shared gate for buying and the advert. With silver 800 against a price of 1000 and the gate
    // open, canBuy is false, shortfall is 200 and the advert depends on today's count.
    const bool open = !last && !price.refused && check.ClaimsMet();
    check.canBuy = open && check.silverCovered && check.goldCovered;
    check.priceDifferenceAdvert = open && PriceDifferenceAdvert::Allows(price, standing.silver, standing.advertsToday);
    return check;
}

}  // namespace Vexel
