#pragma once
#include <cstdint>

#include "upgrades/PriceTag.h"

namespace Vexel {

// A step that was bought: the group, the level it reached, what was paid and the prestige gained.
struct Purchase {
    int32_t group = 0;
    int32_t level = 0;
    PriceTag paid;
    int64_t prestige = 0;
};

}  // namespace Vexel
