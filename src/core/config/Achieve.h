#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// An achievement tier; the rows of a group are its tiers in order.
struct Achieve {
    static constexpr std::string_view TableName = "Achieve";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Achieve>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;        // as text, the counter key
    std::string Description;  // text key
    int32_t Task = 0;         // counter value that completes the tier
    int32_t OtherGroup = 0;   // group whose level counts
    int32_t TaskType = 0;     // 13 decoration, 19 hairstyle, 14 employee level; others are counters
    int32_t Reward = 0;
    int32_t RewardType = 0;
};

}  // namespace Vexel
