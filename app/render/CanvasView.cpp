#include "render/CanvasView.h"

#include <algorithm>

namespace desktop {

CanvasView::CanvasView(WindowSize pixels)
    : pixels_(pixels), scale_(std::min(float(pixels.width) / ReferenceWidth, float(pixels.height) / ReferenceHeight)) {}

platform::Vec2 CanvasView::ToPixels(platform::Vec2 canvas) const {
    return {float(pixels_.width) / 2 + canvas.x * scale_, float(pixels_.height) / 2 - canvas.y * scale_};
}

PixelRect CanvasView::Box(platform::Vec2 center, platform::Vec2 size) const {
    return PixelRect::Centered(ToPixels(center), size.x * scale_, size.y * scale_);
}

}  // namespace desktop
