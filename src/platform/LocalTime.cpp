/*
 * Converts through localtime_r unless the same second was asked for last time.
 */
#include "platform/LocalTime.h"

namespace platform {

DateTime LocalTime::Of(std::time_t seconds) {
    if (second_ == seconds) return local_;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C fields count years from 1900 and months from 0; a leap second, 60, is folded into 59.
    local_ = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec == 60 ? 59 : local.tm_sec);
    second_ = seconds;
    return local_;
}

}  // namespace platform
