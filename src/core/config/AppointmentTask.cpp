/*
 * Supplies the name-to-member list through which JsonTable::Read fills appointment rows.
 */
#include "core/config/AppointmentTask.h"

namespace Vexel {

std::span<const RowField<AppointmentTask>> AppointmentTask::Fields() {
    // A JSON member without an entry here is skipped with no error, so a field dropped from this
    // list would silently keep its default in the loaded rows.
    static const RowField<AppointmentTask> fields[] = {
        {"ID", &AppointmentTask::ID},
        {"Name", &AppointmentTask::Name},
        {"Group", &AppointmentTask::Group},
        {"TaskName", &AppointmentTask::TaskName},
        {"TimeHour", &AppointmentTask::TimeHour},
        {"AwardPrestige", &AppointmentTask::AwardPrestige},
        {"AwardCurrency", &AppointmentTask::AwardCurrency},
        {"CurrencyType", &AppointmentTask::CurrencyType},
        {"NeedPrestige", &AppointmentTask::NeedPrestige},
        {"Odd", &AppointmentTask::Odd},
        {"InfoBegin", &AppointmentTask::InfoBegin},
        {"InfoGet", &AppointmentTask::InfoGet},
        {"InfoFinish", &AppointmentTask::InfoFinish},
    };
    return fields;
}

}  // namespace Vexel
