#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one customer group.
struct CustomerBean {
    static std::span<const RecordField<CustomerBean>> Fields();

    int32_t Group = 0;
    bool attended = false;  // a guest of this group has been seen in the salon
    bool Unlocked = false;  // the group visits the salon
    bool GetedReward = false;  // the catalogue reward was claimed
    bool GUIDEFirst = false;  // the first-appearance tutorial dialog is still due
};

}  // namespace Vexel
