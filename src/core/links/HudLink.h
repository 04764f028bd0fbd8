#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "core/links/LinkSlot.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// What the salon asks of the HUD menus. Until they install themselves there is no HUD.
class HudLink : public LinkSlot<HudLink> {
public:
    enum class Currency { Silver = 0, Gold = 1, Prestige = 2 };

    virtual ~HudLink() = default;
    // One currency icon flies from a world point to its HUD counter in 0.7 s.
    virtual void FlyCurrencyIcon(Currency currency, platform::Vec3 fromWorld) {}
    // A prize flight: `count` icons of the currency fly from a world point to its counter, with
    // a rising "+text" label when the text is not empty.
    virtual void FlyIcon(Currency currency, platform::Vec3 fromWorld, const std::string& text, int count) {}
    // The image at a path under the HUD menu panel ("BottomMenu/HairIcon"), or none.
    virtual platform::GameObject* FindMenuImage(std::string_view path) const { return nullptr; }
};

}  // namespace Vexel
