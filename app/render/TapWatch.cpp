/*
 * Keeps the place and time of the latest press and turns its age into a squash amount for a box.
 * Frames without a press leave the earlier one standing until it is too old to count.
 */
#include "render/TapWatch.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace desktop {

void TapWatch::Update(const platform::Engine& engine, WindowSize frame) {
    const auto* input = engine.Module<platform::Input>();
    if (!input) return;
    std::optional<platform::Vec2> pressed;
    if (input->GetMouseButtonDown(0)) pressed = input->mousePosition();
    for (const platform::Touch& touch : input->touches()) {
        // A touch that began this frame replaces the mouse press, and the last such touch wins.
        if (touch.phase == platform::TouchPhase::Began) pressed = touch.position;
    }
    if (!pressed) return;
    // Input counts pixels from the bottom-left, the frame from the top-left.
    point_ = platform::Vec2{pressed->x, float(frame.height) - pressed->y};
    time_ = engine.Time();
}

float TapWatch::Squash(const PixelRect& box, double now) const {
    const double age = now - time_;
    if (!point_ || age < 0 || age > Seconds) return 0;
    const bool inside = point_->x >= box.x && point_->x <= box.x + box.width && point_->y >= box.y &&
                        point_->y <= box.y + box.height;
    // Half a sine wave: at 0.125 of 0.25 seconds it peaks at 1.
    return inside ? float(std::sin(std::numbers::pi * age / Seconds)) : 0;
}

}  // namespace desktop
