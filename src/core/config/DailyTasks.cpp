/*
 * Pairs the daily task fields with their JSON names for JsonTable.
 */
#include "core/config/DailyTasks.h"

namespace Vexel {

std::span<const RowField<DailyTasks>> DailyTasks::Fields() {
    // Fields other than Description are int32_t, yet a JSON text "8" for TargetType still reads as
    // 8.
    static const RowField<DailyTasks> fields[] = {
        {"ID", &DailyTasks::ID},
        {"Description", &DailyTasks::Description},
        {"Npc", &DailyTasks::Npc},
        {"Target", &DailyTasks::Target},
        {"TargetType", &DailyTasks::TargetType},
        {"Reward", &DailyTasks::Reward},
        {"RewardType", &DailyTasks::RewardType},
        {"DayofNum", &DailyTasks::DayofNum},
    };
    return fields;
}

}  // namespace Vexel
