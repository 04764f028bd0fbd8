#include "upgrades/PurchaseTerms.h"

#include <stdexcept>
#include <string>

#include "core/TextList.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

void AddClaim(PurchaseTerms& terms, Claim::Kind kind, int64_t field, int32_t level = 0) {
    if (field >= 1) terms.claims.push_back({kind, field, level});
}

}  // namespace

PurchaseTerms PurchaseTerms::Of(const Adorn& row) {
    PurchaseTerms terms;
    const PriceTag silver = PriceTag::Silver(row.NormalUnlockCost);
    const PriceTag gold = PriceTag::Gold(row.UnlockCost);
    terms.price = {silver.silver, gold.gold, silver.refused || gold.refused};
    AddClaim(terms, Claim::Kind::Prestige, row.PrestigeClaim);
    AddClaim(terms, Claim::Kind::Hair, row.HairClaim);
    AddClaim(terms, Claim::Kind::Letter, row.LetterClaim);
    return terms;
}

PurchaseTerms PurchaseTerms::Of(const Hair& row) {
    PurchaseTerms terms;
    switch (row.UnlockCostType) {
        case 0: terms.price = PriceTag::Silver(row.UnlockCost); break;
        case 1: terms.price = PriceTag::Gold(row.UnlockCost); break;
        case -1: break;  // free, whatever the price field says
        default: terms.price.refused = true; break;
    }
    AddClaim(terms, Claim::Kind::Prestige, row.PrestigeClaim);
    AddClaim(terms, Claim::Kind::Letter, row.LetterClaim);
    if (row.AdornClaim != "-1") {
        try {
            const std::vector<int> parts = TextList::Ints(row.AdornClaim);
            if (parts.size() != 2) throw std::invalid_argument("not two numbers");
            AddClaim(terms, Claim::Kind::Adorn, parts[0], parts[1]);
        } catch (const std::logic_error&) {
            platform::Log::Error("Hair " + std::to_string(row.Group) + " lv " +
                                                                std::to_string(row.Level) + ": bad AdornClaim \"" +
                                                                row.AdornClaim + "\"");
            terms.price.refused = true;
        }
    }
    return terms;
}

const Claim* PurchaseTerms::Find(Claim::Kind kind) const {
    for (const Claim& claim : claims)
        if (claim.kind == kind) return &claim;
    return nullptr;
}

}  // namespace Vexel
