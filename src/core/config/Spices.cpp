/*
 * Gives the JSON names of a Spices row with the members they belong to.
 */
#include "core/config/Spices.h"

namespace Vexel {

std::span<const RowField<Spices>> Spices::Fields() {
    // Cost is held as int64_t and Odd as float, and each entry's variant carries that type.
    static const RowField<Spices> fields[] = {
        {"ID", &Spices::ID},
        {"Name", &Spices::Name},
        {"Description", &Spices::Description},
        {"Level", &Spices::Level},
        {"PriceMin", &Spices::PriceMin},
        {"PriceMax", &Spices::PriceMax},
        {"CurrencyType", &Spices::CurrencyType},
        {"Cost", &Spices::Cost},
        {"CostType", &Spices::CostType},
        {"Odd", &Spices::Odd},
    };
    return fields;
}

}  // namespace Vexel
