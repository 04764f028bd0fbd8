/*
 * Names the fields of a bag record in a static table, which the returned span views without
 * owning.
 */
#include "core/BagBean.h"

namespace Vexel {

std::span<const RecordField<BagBean>> BagBean::Fields() {
    static const RecordField<BagBean> fields[] = {
        {"ItemGroup", &BagBean::ItemGroup},
        {"ItemLv", &BagBean::ItemLv},
        {"Number", &BagBean::Number},
        {"MaxNum", &BagBean::MaxNum},
        {"ProducingArea", &BagBean::ProducingArea},
    };
    return fields;
}

}  // namespace Vexel
