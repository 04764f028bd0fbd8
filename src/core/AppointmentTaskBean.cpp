/*
 * Pairs the fields of an appointment record with their names; the table is static because the
 * returned span only views it.
 */
#include "core/AppointmentTaskBean.h"

namespace Vexel {

std::span<const RecordField<AppointmentTaskBean>> AppointmentTaskBean::Fields() {
    static const RecordField<AppointmentTaskBean> fields[] = {
        {"Group", &AppointmentTaskBean::Group},
        {"ID", &AppointmentTaskBean::ID},
        {"TaskGeted", &AppointmentTaskBean::TaskGeted},
        {"AwardShow", &AppointmentTaskBean::AwardShow},
        {"BeginTime", &AppointmentTaskBean::BeginTime},
    };
    return fields;
}

}  // namespace Vexel
