#pragma once
#include "core/links/HudLink.h"

namespace Vexel {

class CanvasM;

// The HUD as the salon reaches it: coin drops and prizes fly their icons to the main canvas's
// counters, and menu images are found under the HUD menu panel.
class CanvasHud : public HudLink {
public:
    explicit CanvasHud(CanvasM& canvas) : canvas_(canvas) {}

    void FlyCurrencyIcon(Currency currency, platform::Vec3 fromWorld) override;
    void FlyIcon(Currency currency, platform::Vec3 fromWorld, const std::string& text, int count) override;
    platform::GameObject* FindMenuImage(std::string_view path) const override;

private:
    CanvasM& canvas_;
};

}  // namespace Vexel
