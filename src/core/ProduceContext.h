#pragma once
#include <functional>

#include "core/config/Adorn.h"
#include "core/config/Product.h"

namespace Vexel {

// The production window's argument: the line's decoration row at its current level, and what to
// call once when a run starts (may be empty).
struct ProduceContext {
    Adorn adorn;
    std::function<void(const Product&)> produced;
};

}  // namespace Vexel
