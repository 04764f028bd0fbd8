#pragma once
#include <cstdint>
#include <functional>

#include "core/config/Product.h"

namespace Vexel {

// What a product cell hands to a pick callback: the picked product, the way to take one unit of
// it out of the bag (Used(true)), and where the bag entry came from.
struct BagItemContext {
    Product product;
    std::function<void(bool)> Used;
    int32_t ProducingArea = 0;
};

}  // namespace Vexel
