#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A hairstyle: one row per level of its group (level 0 not researched).
struct Hair {
    static constexpr std::string_view TableName = "Hair";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Hair>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;  // a multiple of 100; group / 100 indexes the hairstyle pictures
    int32_t Level = 0;
    std::string Name;           // text key
    std::string Description;    // text key
    int32_t UseTime = 0;        // seconds per haircut
    int32_t PrestigeClaim = 0;  // -1 in a group's first row: researched from the start
    int32_t LetterClaim = 0;    // below 1: none
    int32_t ItemClaim = 0;
    std::string AdornClaim;  // "group,level" or "-1"
    int32_t Story = 0;
    int32_t UnlockCost = 0;      // price of the next level
    int32_t UnlockCostType = 0;  // 0 silver, 1 gold, -1 free
    int64_t Output = 0;          // price a guest pays
};

}  // namespace Vexel
