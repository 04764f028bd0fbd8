#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one main-quest task.
struct MainTaskBean {
    static std::span<const RecordField<MainTaskBean>> Fields();

    int32_t ID = 0;
    bool Finised = false;  // the goal was reached
    bool GetReward = false;  // the reward was claimed
    int32_t ProgressVal = 0;  // count so far, for counting tasks
};

}  // namespace Vexel
