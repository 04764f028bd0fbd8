/*
 * Pairs the JSON name of each Product member with a pointer to that member, so generic code can
 * reach a row's members by name.
 */
#include "core/config/Product.h"

namespace Vexel {

std::span<const RowField<Product>> Product::Fields() {
    // Static storage keeps the returned span valid after the call.
    static const RowField<Product> fields[] = {
        {"ID", &Product::ID},
        {"Group", &Product::Group},
        {"Name", &Product::Name},
        {"Level", &Product::Level},
        {"Info", &Product::Info},
        {"UseNum", &Product::UseNum},
        {"MakePrestige", &Product::MakePrestige},
        {"PrestigeOdd", &Product::PrestigeOdd},
        {"MinusTime", &Product::MinusTime},
        {"MakeCurrency", &Product::MakeCurrency},
        {"CurrencyType", &Product::CurrencyType},
        {"PrayOdd", &Product::PrayOdd},
        {"Icon", &Product::Icon},
    };
    return fields;
}

}  // namespace Vexel
