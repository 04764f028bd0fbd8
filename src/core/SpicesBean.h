#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one spice.
struct SpicesBean {
    static std::span<const RecordField<SpicesBean>> Fields();

    int32_t id = 0;
    int32_t num = 0;  // units owned
    bool getted = false;  // obtained at least once
};

}  // namespace Vexel
