#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace Vexel {

// One second of the staff clock for one hired employee: what its table row's periods, its saved
// period and the time of day ask for. -1 for a period means none.
class StaffClock {
public:
    enum class Call {
        None,
        StartWork,  // start working without saving anything
        Work,       // save a work period from now and start working
        Rest,       // save a rest period from now and start resting
        Recount,    // the saved end lies further ahead than a whole period: count it again from now
    };

    struct Period {
        int32_t workTime = 0;  // seconds
        int32_t restTime = 0;  // seconds
        int32_t workState = 0;  // saved: 1 working, 0 resting
        platform::DateTime dueTime;  // saved end of the current period
    };

    static Call Decide(const Period& period, bool isWorking, platform::DateTime now);
    // The length in seconds of the period the saved state is in, as the row has it (an employee
    // that works until it rests by itself is timed by its rest).
    static int32_t CurrentLength(const Period& period);
};

}  // namespace Vexel
