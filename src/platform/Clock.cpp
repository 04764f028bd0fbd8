/*
 * Gives the system time as local time, restoring the fraction that time_t drops.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto fraction = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    // A negative remainder, before 1970, counts as 0.
    return local_.Of(system_clock::to_time_t(now)).AddSeconds(double(fraction < 0 ? 0 : fraction) / 1e9);
}

}  // namespace platform
