/*
 * Pairs the saved names of a spice record with its members; the static array keeps the returned
 * span valid after the call.
 */
#include "core/SpicesBean.h"

namespace Vexel {

std::span<const RecordField<SpicesBean>> SpicesBean::Fields() {
    static const RecordField<SpicesBean> fields[] = {
        {"id", &SpicesBean::id},
        {"num", &SpicesBean::num},
        {"getted", &SpicesBean::getted},
    };
    return fields;
}

}  // namespace Vexel
