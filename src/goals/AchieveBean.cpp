/*
 * Pairs the record's field names with its members in one static table, so the returned span stays
 * valid.
 */
#include "goals/AchieveBean.h"

namespace Vexel {

std::span<const RecordField<AchieveBean>> AchieveBean::Fields() {
    static const RecordField<AchieveBean> fields[] = {
        {"value", &AchieveBean::value},
        {"taskProgress", &AchieveBean::taskProgress},
        {"Geted", &AchieveBean::Geted},
    };
    return fields;
}

}  // namespace Vexel
