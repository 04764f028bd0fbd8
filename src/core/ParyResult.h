#pragma once
#include <functional>

#include "core/config/Product.h"

namespace Vexel {

// The wishing-pool window's argument: `product` receives the wished product when the window closes.
struct ParyResult {
    std::function<void(const Product&)> product;
};

}  // namespace Vexel
