#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A daily task; the table's last row is the completion task.
struct DailyTasks {
    static constexpr std::string_view TableName = "DailyTasks";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<DailyTasks>> Fields();

    int32_t ID = 0;
    std::string Description;  // text key
    int32_t Npc = 0;          // target type 8: customer group, -1 any
    int32_t Target = 0;
    int32_t TargetType = 0;
    int32_t Reward = 0;
    int32_t RewardType = 0;
    int32_t DayofNum = 0;  // first login day it can be drawn, -1 never
};

}  // namespace Vexel
