#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// The player's progress in one achievement group.
struct AchieveBean {
    static std::span<const RecordField<AchieveBean>> Fields();

    int32_t value = 0;  // the counter, or the level a level achievement follows
    int32_t taskProgress = 0;  // tiers claimed: the index of the next tier
    bool Geted = false;  // written, never read
};

}  // namespace Vexel
