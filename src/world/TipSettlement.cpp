/*
 * Computes a new balance and stamp purely from its arguments, storing nothing itself.
 */
#include "world/TipSettlement.h"

#include <algorithm>

#include "core/Saturating.h"

namespace Vexel {

TipSettlement TipSettlement::Settle(int64_t ratePerMinute, int64_t cap, int64_t balance, platform::DateTime stamp,
                                    platform::DateTime now) {
    const int64_t minutes = std::max<int64_t>(0, (now.Ticks() - stamp.Ticks()) / platform::DateTime::TicksPerMinute);
    // At 5 per minute, 2.5 minutes after the stamp, a balance of 8 becomes 18, or 15 under a cap
    // of 15.
    const int64_t sum = SaturatingAdd(balance, SaturatingMultiply(minutes, ratePerMinute));
    return {std::clamp<int64_t>(sum, 0, std::max<int64_t>(cap, 0)),
            platform::DateTime::FromTicks(stamp.Ticks() + minutes * platform::DateTime::TicksPerMinute)};
}

}  // namespace Vexel
