#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one product group and level in the bag.
struct BagBean {
    static std::span<const RecordField<BagBean>> Fields();

    int32_t ItemGroup = 0;
    int32_t ItemLv = 0;
    int32_t Number = 0;  // units owned
    int32_t MaxNum = 0;  // cap on Number
    int32_t ProducingArea = 0;  // source of the last change: 1 production line, 0 wishing pool, 2 card game
};

}  // namespace Vexel
