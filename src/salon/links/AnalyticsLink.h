#pragma once
#include <cstdint>
#include <string>

#include "salon/links/LinkSlot.h"

namespace Vexel {

// The advert and analytics hooks the salon calls. They report nothing until the advert bridge
// installs itself (and on the desktop they report nothing even then).
class AnalyticsLink : public LinkSlot<AnalyticsLink> {
public:
    virtual ~AnalyticsLink() = default;
    virtual void gt_init_info(int64_t silver, int64_t prestige, int64_t gold) {}
    virtual void LoadSplashAd() {}
    virtual void gt_xinshou(const std::string& label) {}
    virtual void gt_get_coins(const std::string& coinType, const std::string& source, int32_t amount) {}
};

}  // namespace Vexel
