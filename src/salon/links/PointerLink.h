#pragma once
#include "salon/links/LinkSlot.h"

namespace Vexel {

// Whether the pointer is over an interface element, so taps on salon objects are ignored. Until
// the interface installs its answer nothing is over the interface.
class PointerLink : public LinkSlot<PointerLink> {
public:
    virtual ~PointerLink() = default;
    virtual bool IsPointerOverUI() const { return false; }
};

}  // namespace Vexel
