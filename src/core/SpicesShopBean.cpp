/*
 * Pairs the saved names of a shop offer with its members; the array is static because the returned
 * span only points into it.
 */
#include "core/SpicesShopBean.h"

namespace Vexel {

std::span<const RecordField<SpicesShopBean>> SpicesShopBean::Fields() {
    static const RecordField<SpicesShopBean> fields[] = {
        {"idx", &SpicesShopBean::idx},
        {"id", &SpicesShopBean::id},
        {"num", &SpicesShopBean::num},
        {"buyed", &SpicesShopBean::buyed},
    };
    return fields;
}

}  // namespace Vexel
