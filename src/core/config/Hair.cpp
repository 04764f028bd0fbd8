/*
 * Connects the JSON names of a hairstyle row to its fields for JsonTable.
 */
#include "core/config/Hair.h"

namespace Vexel {

std::span<const RowField<Hair>> Hair::Fields() {
    // Output is int64_t and can take 3000000000, a value that UnlockCost, an int32_t, would refuse
    // as out of range.
    static const RowField<Hair> fields[] = {
        {"ID", &Hair::ID},
        {"Group", &Hair::Group},
        {"Level", &Hair::Level},
        {"Name", &Hair::Name},
        {"Description", &Hair::Description},
        {"UseTime", &Hair::UseTime},
        {"PrestigeClaim", &Hair::PrestigeClaim},
        {"LetterClaim", &Hair::LetterClaim},
        {"ItemClaim", &Hair::ItemClaim},
        {"AdornClaim", &Hair::AdornClaim},
        {"Story", &Hair::Story},
        {"UnlockCost", &Hair::UnlockCost},
        {"UnlockCostType", &Hair::UnlockCostType},
        {"Output", &Hair::Output},
    };
    return fields;
}

}  // namespace Vexel
