#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one perfume.
struct PerfumeBean {
    static std::span<const RecordField<PerfumeBean>> Fields();

    int32_t id = 0;
    int32_t num = 0;  // units owned
    bool getted = false;  // its formula is known
};

}  // namespace Vexel
