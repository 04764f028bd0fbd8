/*
 * Lets JsonTable fill a letter row by looking up its JSON member names here.
 */
#include "core/config/Letter.h"

namespace Vexel {

std::span<const RowField<Letter>> Letter::Fields() {
    // ProductClaim1 and ProductClaim2 are texts, so their "-1" marker comes out the same whether
    // the table holds the number -1 or the text "-1".
    static const RowField<Letter> fields[] = {
        {"ID", &Letter::ID},
        {"Name", &Letter::Name},
        {"Type", &Letter::Type},
        {"AwardCurrency", &Letter::AwardCurrency},
        {"CurrencyType", &Letter::CurrencyType},
        {"AwardPrestige", &Letter::AwardPrestige},
        {"ProductClaim1", &Letter::ProductClaim1},
        {"ProductClaim2", &Letter::ProductClaim2},
        {"Odd1", &Letter::Odd1},
        {"Odd2", &Letter::Odd2},
        {"ViewAd", &Letter::ViewAd},
        {"GoldUnlock", &Letter::GoldUnlock},
        {"Description", &Letter::Description},
    };
    return fields;
}

}  // namespace Vexel
