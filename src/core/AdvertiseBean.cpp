/*
 * Stores the promotion level, then announces it, even when it is unchanged.
 */
#include "core/AdvertiseBean.h"

#include <string>

#include "core/GameEvents.h"

namespace Vexel {

void AdvertiseBean::SetAdvertiseLv(int32_t level) {
    advertiseLv_ = level;
    GameEvents::DataModify(Bean::Advertise, std::to_string(level));
}

}  // namespace Vexel
