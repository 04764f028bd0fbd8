#include "world/StaffClock.h"

namespace Vexel {

int32_t StaffClock::CurrentLength(const Period& period) {
    if (period.workTime == -1) return period.restTime;
    return period.workState != 0 ? period.workTime : period.restTime;
}

StaffClock::Call StaffClock::Decide(const Period& period, bool isWorking, platform::DateTime now) {
    if (period.workTime == -1 && period.restTime == -1) return isWorking ? Call::None : Call::StartWork;
    // A clock set back would otherwise keep the employee in its period for as long as it was set back.
    const int32_t length = CurrentLength(period);
    if (length >= 0 && period.dueTime > now.AddSeconds(length)) return Call::Recount;
    if (period.workTime == -1 && period.restTime >= 1)
        return now > period.dueTime && !isWorking ? Call::StartWork : Call::None;
    if (now <= period.dueTime) return Call::None;
    return period.workState != 0 ? Call::Rest : Call::Work;
}

}  // namespace Vexel
