#pragma once
#include <cstdint>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the staff ask of the production lines of the back yard. Until they install themselves no
// line is producing.
class ProductionLink : public LinkSlot<ProductionLink> {
public:
    virtual ~ProductionLink() = default;
    // The production line of the decoration group is producing.
    virtual bool IsProducing(int32_t group) const { return false; }
};

}  // namespace Vexel
