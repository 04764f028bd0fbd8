#pragma once
#include "AppOptions.h"
#include "platform/Math.h"
#include "render/PixelRect.h"

namespace desktop {

// Where the camera looks: world units to pixels. The orthographic size is half the visible
// height in world units, as the camera's size is in the game.
class WorldView {
public:
    static constexpr float DefaultSize = 5;

    WorldView(WindowSize pixels, platform::Vec2 cameraPosition, float orthographicSize);

    float PixelsPerUnit() const { return pixelsPerUnit_; }
    platform::Vec2 ToPixels(platform::Vec2 world) const;
    platform::Vec2 ToWorld(platform::Vec2 pixel) const;
    // A box of `size` world units centred on `center`.
    PixelRect Box(platform::Vec2 center, platform::Vec2 size) const;
    // The visible part of the world: left, bottom, right, top.
    float Left() const { return ToWorld({0, 0}).x; }
    float Right() const { return ToWorld({float(pixels_.width), 0}).x; }
    float Top() const { return ToWorld({0, 0}).y; }
    float Bottom() const { return ToWorld({0, float(pixels_.height)}).y; }

private:
    WindowSize pixels_;
    platform::Vec2 camera_;
    float pixelsPerUnit_;
};

}  // namespace desktop
