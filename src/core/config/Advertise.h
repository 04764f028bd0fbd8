#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A promotion level.
struct Advertise {
    static constexpr std::string_view TableName = "Advertise";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Advertise>> Fields();

    int32_t ID = 0;
    std::string Name;      // text key
    std::string Describe;  // text key
    int32_t Level = 0;
    int32_t ClickNum = 0;       // taps per promotion
    int32_t CdTime = 0;         // seconds of cool-down
    int32_t Number = 0;         // automatic promotions granted
    std::string NpcRange;       // text key
    std::string NPC;            // comma-separated customer groups or "-1"
    int32_t PrestigeClaim = 0;  // prestige at which the level is reached
    int32_t HairClaim = 0;
    int32_t LetterClaim = 0;
};

}  // namespace Vexel
