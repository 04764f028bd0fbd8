#pragma once
#include <functional>

#include "core/links/LinkSlot.h"

namespace Vexel {

struct BagItemContext;

// The slide-in panels of the main canvas that are no windows (no shield, no back-stack, no back
// key): the product picker, the postman's pocket and the auction's item picker. Their owners
// install them; until then nothing slides in.
class SlideInPanels : public LinkSlot<SlideInPanels> {
public:
    virtual ~SlideInPanels() = default;
    // The product picker; `action` receives the item the player picks.
    virtual void ShowMiniBig(std::function<void(const BagItemContext&)> action) {}
    virtual void ShowPostManBag() {}
    virtual void ShowAuctionBagPanel() {}
};

}  // namespace Vexel
