#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"
#include "platform/DateTime.h"

namespace Vexel {

// Saved record: one appointment task.
struct AppointmentTaskBean {
    static std::span<const RecordField<AppointmentTaskBean>> Fields();

    int32_t Group = 0;  // appointment group
    int32_t ID = 0;
    bool TaskGeted = false;  // accepted: running or waiting to be collected
    bool AwardShow = false;
    platform::DateTime BeginTime;  // when the running appointment completes; zero when idle or completed early
};

}  // namespace Vexel
