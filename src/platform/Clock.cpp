#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec == 60 ? 59 : local.tm_sec)
        .AddSeconds(double(fraction < 0 ? 0 : fraction) / 1e9);
}

}  // namespace platform
