#pragma once

#include "platform/ui/Button.h"

namespace Vexel {

// The game's button: it shrinks while pressed and plays the click sound when released, in
// place of the pressed tint. Its click is the plain button's.
class ButtonScale : public platform::Button {
public:
    static constexpr float PressedScale = 0.92f;
    static constexpr double PressSeconds = 0.2;

    void OnPointerDown(platform::PointerEventData& pointer) override;
    void OnPointerUp(platform::PointerEventData& pointer) override;
};

}  // namespace Vexel
