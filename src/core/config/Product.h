#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A product or prize.
struct Product {
    static constexpr std::string_view TableName = "Product";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Product>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;   // below 1000 shelf goods, 1001-1999 special items, 2000 and above pool prizes
    std::string Name;    // text key
    int32_t Level = 0;   // -1 for groups 1001 to 1999
    std::string Info;    // text key
    int32_t UseNum = 0;  // guests one product serves on the shelf
    int32_t MakePrestige = 0;
    int32_t PrestigeOdd = 0;   // percent
    int32_t MinusTime = 0;     // seconds cut from a timer
    int32_t MakeCurrency = 0;  // pool prize amount
    int32_t CurrencyType = 0;
    float PrayOdd = 0;  // weight in the pool draw
    std::string Icon;
};

}  // namespace Vexel
