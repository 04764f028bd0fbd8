/*
 * Turns one table row into a price and a list of claims. Each overload of Of reads its own row
 * type, sends the claim fields through AddClaim, and marks a row it cannot make sense of by
 * raising the price's refused flag instead of throwing. Callers then look up single claims with
 * Find.
 */
#include "upgrades/PurchaseTerms.h"

#include <stdexcept>
#include <string>

#include "core/TextList.h"
#include "core/config/TextNumber.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

void AddClaim(PurchaseTerms& terms, Claim::Kind kind, int64_t field, int32_t level = 0) {
    // Raw row fields can be passed in untested, because zero and negative values fall out here.
    if (field >= 1) terms.claims.push_back({kind, field, level});
}

// A price in one currency type of the tables: 0 silver, 1 gold; any other type is refused.
PriceTag PriceInCurrency(int32_t type, int64_t cost) {
    switch (type) {
        case 0: return PriceTag::Silver(cost);
        case 1: return PriceTag::Gold(cost);
        default: return {.refused = true};
    }
}

}  // namespace

PurchaseTerms PurchaseTerms::Of(const Adorn& row) {
    PurchaseTerms terms;
    const PriceTag silver = PriceTag::Silver(row.NormalUnlockCost);
    const PriceTag gold = PriceTag::Gold(row.UnlockCost);
    // The two currencies are judged apart, but one refused side refuses the whole price, so a row
    // is never sold for the half that reads.
    terms.price = {silver.silver, gold.gold, silver.refused || gold.refused};
    AddClaim(terms, Claim::Kind::Prestige, row.PrestigeClaim);
    AddClaim(terms, Claim::Kind::Hair, row.HairClaim);
    AddClaim(terms, Claim::Kind::Letter, row.LetterClaim);
    return terms;
}

PurchaseTerms PurchaseTerms::Of(const Hair& row) {
    PurchaseTerms terms;
    // -1: free, whatever the price field says.
    if (row.UnlockCostType != -1) terms.price = PriceInCurrency(row.UnlockCostType, row.UnlockCost);
    AddClaim(terms, Claim::Kind::Prestige, row.PrestigeClaim);
    AddClaim(terms, Claim::Kind::Letter, row.LetterClaim);
    if (row.AdornClaim != "-1") {
        try {
            const std::vector<int> parts = TextList::Ints(row.AdornClaim);
            // Thrown so that a wrong count ends in the same handler as a number that does not
            // read, std::invalid_argument being a std::logic_error. The text "3,2" passes and
            // gives group 3 at level 2.
            if (parts.size() != 2) throw std::invalid_argument("not two numbers");
            AddClaim(terms, Claim::Kind::Adorn, parts[0], parts[1]);
        } catch (const std::logic_error&) {
            platform::Log::Error("Hair " + std::to_string(row.Group) + " lv " +
                                                                std::to_string(row.Level) + ": bad AdornClaim \"" +
                                                                row.AdornClaim + "\"");
            // Only the flag changes; claims added above stay listed and can still be found.
            terms.price.refused = true;
        }
    }
    return terms;
}

PurchaseTerms PurchaseTerms::Of(const UnlockFunc& row) {
    PurchaseTerms terms;
    terms.price = PriceInCurrency(row.UnlockCostType, row.UnlockCost);
    if (terms.price.refused)
        platform::Log::Error("UnlockFunc " + std::to_string(row.ID) + ": no price in currency type " +
                             std::to_string(row.UnlockCostType));
    const std::vector<std::string_view> kinds = TextList::Split(row.UnlockClaimType);
    const std::vector<std::string_view> values = TextList::Split(row.UnlockClaim);
    try {
        // Just the first entry of each list is read. Kind "0" with value "500" becomes a prestige
        // claim of 500.
        if (kinds.front() != "0") throw std::invalid_argument("no prestige claim");
        AddClaim(terms, Claim::Kind::Prestige, TextNumber::ParseInt64(values.front()));
    } catch (const std::logic_error&) {
        platform::Log::Error("UnlockFunc " + std::to_string(row.ID) + ": the claim \"" + row.UnlockClaimType + "\" \"" +
                             row.UnlockClaim + "\" can never be met");
        terms.price.refused = true;
    }
    return terms;
}

// The pointer leads into this object's own claims, so it must not outlive the terms or a change to
// the list.
const Claim* PurchaseTerms::Find(Claim::Kind kind) const {
    for (const Claim& claim : claims)
        if (claim.kind == kind) return &claim;
    return nullptr;
}

}  // namespace Vexel
