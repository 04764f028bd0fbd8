#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A spice.
struct Spices {
    static constexpr std::string_view TableName = "Spices";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Spices>> Fields();

    int32_t ID = 0;           // also the index of its picture
    std::string Name;         // text key
    std::string Description;  // text key
    int32_t Level = 0;        // lucky-bag level where it is found
    int32_t PriceMin = 0;     // gold
    int32_t PriceMax = 0;     // gold
    int32_t CurrencyType = 0;
    int64_t Cost = 0;  // spice-shop price
    int32_t CostType = 0;
    float Odd = 0;  // weight in the shop draw
};

}  // namespace Vexel
