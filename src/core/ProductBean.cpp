/*
 * Ties a shelf record's JSON names to its members; "product" becomes a nested object through
 * RecordJson::WriteRow.
 */
#include "core/ProductBean.h"

namespace Vexel {

std::span<const RecordField<ProductBean>> ProductBean::Fields() {
    static const RecordField<ProductBean> fields[] = {
        {"posIdx", &ProductBean::posIdx},
        {"usedNum", &ProductBean::usedNum},
        {"product", &ProductBean::product},
    };
    return fields;
}

}  // namespace Vexel
