#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one of today's daily tasks.
struct DailyTaskBean {
    static std::span<const RecordField<DailyTaskBean>> Fields();

    int32_t ID = 0;
    int32_t CurrentValue = 0;  // progress, not capped at the target
    bool Geted = false;  // the reward was claimed
    bool Finished = false;  // the target was reached
    int32_t TaskType = 0;  // the row's TargetType, copied when the task is built
};

}  // namespace Vexel
