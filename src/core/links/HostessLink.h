#pragma once
#include <any>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the debug panel asks of the special guests: the card-game dialog's argument offering the
// hostess's prize game as if she had been tapped, with no hostess in the salon to send away.
// Until the special guests install themselves there is none (an empty argument).
class HostessLink : public LinkSlot<HostessLink> {
public:
    virtual ~HostessLink() = default;
    virtual std::any OfferWithoutHostess() { return {}; }
};

}  // namespace Vexel
