#pragma once
#include <cstdint>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the advert offers ask of the tip desk. Until the tip desk installs itself the salon earns
// no tips, and the offers count none.
class TipRateLink : public LinkSlot<TipRateLink> {
public:
    virtual ~TipRateLink() = default;
    // The tip income per minute the salon earns now.
    virtual int64_t GetTipEaringRate() const { return 0; }
};

}  // namespace Vexel
