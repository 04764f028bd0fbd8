#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A perfume.
struct Perfume {
    static constexpr std::string_view TableName = "Perfume";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Perfume>> Fields();

    int32_t ID = 0;           // also the index of its picture
    std::string Name;         // text key
    std::string Description;  // text key
    int32_t PriceMin = 0;     // gold
    int32_t PriceMax = 0;     // gold, exclusive
    std::string SpicesID;     // recipe "a,b,c" or "-1"
    int32_t Quality = 0;      // 1-based
};

}  // namespace Vexel
