#pragma once
#include "core/links/LinkSlot.h"

namespace Vexel {

class MenuIcon;

// The promotion behind the two promotion buttons: "AdvertiseClick" (one tap of a round that
// brings a bonus guest) and "Advertise" (the paid promotion, its automatic rounds and its
// cool-down). The HUD icons call it; until the promotion machine installs itself, the two
// buttons pass their gates and then do nothing.
class PromotionLink : public LinkSlot<PromotionLink> {
public:
    virtual ~PromotionLink() = default;
    // One of the two icons starts: its tap count, saved cool-down and looks.
    virtual void IconStarted(MenuIcon& icon) {}
    // A tap that passed the tutorial gate and the lock ("AdvertiseClick": and the barber queue).
    virtual void Tapped(MenuIcon& icon) {}
    // Once per frame for each of the two icons.
    virtual void Update(MenuIcon& icon, double deltaTime) {}
};

}  // namespace Vexel
