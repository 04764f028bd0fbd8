#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one offer of the spice shop.
struct SpicesShopBean {
    static std::span<const RecordField<SpicesShopBean>> Fields();

    int32_t idx = 0;  // offer slot, 0 to 5
    int32_t id = 0;  // spice id
    int32_t num = 0;  // units offered
    bool buyed = false;  // the offer was bought
};

}  // namespace Vexel
