/*
 * Turns seconds into clock text by integer division after rounding down: 90061.9 becomes 90061 and
 * reads 25:01:01.
 */
#include "upgrades/Countdown.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Vexel {

std::string Countdown::Format(double secondsLeft) {
    // Negative input and NaN both fail the comparison and give 0.
    const int64_t total = secondsLeft > 0 ? static_cast<int64_t>(std::floor(secondsLeft)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                  static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    return text;
}

}  // namespace Vexel
