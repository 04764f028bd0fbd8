#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A guest speech line.
struct NPCBubble {
    static constexpr std::string_view TableName = "NPCBubble";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<NPCBubble>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;
    std::string Dialog;
    int32_t Odds = 0;         // situation in which it may be said
    int32_t Probability = 0;  // percent
};

}  // namespace Vexel
