#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace Vexel {

// One settlement of the tip desk: the whole minutes since the stamp, at the rate per minute, are
// added to the balance, which never leaves 0..cap. The stamp moves on by the minutes counted, so
// the part of a minute not yet counted carries over to the next settlement, and a clock set back
// before the stamp counts nothing and keeps the stamp (setting it forward again is no windfall).
struct TipSettlement {
    int64_t balance = 0;
    platform::DateTime stamp;

    static TipSettlement Settle(int64_t ratePerMinute, int64_t cap, int64_t balance, platform::DateTime stamp,
                                platform::DateTime now);

    bool operator==(const TipSettlement&) const = default;
};

}  // namespace Vexel
