#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"
#include "core/config/Product.h"

namespace Vexel {

// Saved record: one product on the display shelf.
struct ProductBean {
    static std::span<const RecordField<ProductBean>> Fields();

    int32_t posIdx = 0;  // shelf slot
    int32_t usedNum = 0;  // uses so far
    Product product;  // the whole product row, stored with the record
};

}  // namespace Vexel
