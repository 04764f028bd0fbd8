#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// One level of the lucky-bag game.
struct Sachet {
    static constexpr std::string_view TableName = "Sachet";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Sachet>> Fields();

    int32_t ID = 0;
    int32_t Level = 0;
    int64_t TotalSilver = 0;  // shared evenly over the silver bags
    int32_t NumSilver = 0;
    int32_t TotalGold = 0;  // shared evenly over the gold bags
    int32_t NumGold = 0;
    int32_t EmptyItem = 0;
    int32_t NumSpicesMin = 0;
    int32_t NumSpicesMax = 0;
    int32_t TotalItem = 0;
    int64_t CostSilver = 0;  // price of one play
    int32_t OpenNum = 0;     // bags one play may open
    int32_t ViewAd = 0;      // extra openings through adverts
};

}  // namespace Vexel
