#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace Vexel {

// The salon promotion, stored as two keys.
class AdvertiseBean {
public:
    int32_t AdvertiseLv() const { return advertiseLv_; }
    // Raises the state change Advertise with the level.
    void SetAdvertiseLv(int32_t level);

    platform::DateTime CDTime;  // end of the promotion cool-down

private:
    int32_t advertiseLv_ = 0;
};

}  // namespace Vexel
