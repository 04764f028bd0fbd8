#pragma once
#include "AppOptions.h"
#include "platform/Math.h"
#include "render/PixelRect.h"

namespace desktop {

// The interface's placement on the frame: canvas units (origin at the canvas centre, y up) to
// pixels. The canvas is laid out for a phone held upright and scaled to fit the window whole.
class CanvasView {
public:
    static constexpr float ReferenceWidth = 1080, ReferenceHeight = 1920;

    explicit CanvasView(WindowSize pixels);

    float Scale() const { return scale_; }
    platform::Vec2 ToPixels(platform::Vec2 canvas) const;
    PixelRect Box(platform::Vec2 center, platform::Vec2 size) const;

private:
    WindowSize pixels_;
    float scale_;
};

}  // namespace desktop
