/*
 * Ties a saved perfume's JSON names to its members, in the order RecordJson::Write stores them.
 */
#include "core/PerfumeBean.h"

namespace Vexel {

std::span<const RecordField<PerfumeBean>> PerfumeBean::Fields() {
    static const RecordField<PerfumeBean> fields[] = {
        {"id", &PerfumeBean::id},
        {"num", &PerfumeBean::num},
        {"getted", &PerfumeBean::getted},
    };
    return fields;
}

}  // namespace Vexel
