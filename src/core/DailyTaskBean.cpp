/*
 * Maps the saved field names of a daily task to its members.
 */
#include "core/DailyTaskBean.h"

namespace Vexel {

std::span<const RecordField<DailyTaskBean>> DailyTaskBean::Fields() {
    // Built once; the span returned below points into this lasting array.
    static const RecordField<DailyTaskBean> fields[] = {
        {"ID", &DailyTaskBean::ID},
        {"CurrentValue", &DailyTaskBean::CurrentValue},
        {"Geted", &DailyTaskBean::Geted},
        {"Finished", &DailyTaskBean::Finished},
        {"TaskType", &DailyTaskBean::TaskType},
    };
    return fields;
}

}  // namespace Vexel
