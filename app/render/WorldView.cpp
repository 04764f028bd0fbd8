/*
 * Converts between world units, with y up from the camera, and window pixels, with y down from the
 * top-left corner. ToWorld undoes ToPixels, and both use the one scale set at construction.
 */
#include "render/WorldView.h"

#include <algorithm>

namespace desktop {

// A 640 pixel high window at size 5 gives 640 / 10 = 64 pixels a unit. The lower bound keeps a
// zero size from dividing by zero.
WorldView::WorldView(WindowSize pixels, platform::Vec2 cameraPosition, float orthographicSize)
    : pixels_(pixels),
      camera_(cameraPosition),
      pixelsPerUnit_(float(pixels.height) / (2 * std::max(orthographicSize, 0.001f))) {}

platform::Vec2 WorldView::ToPixels(platform::Vec2 world) const {
    return {float(pixels_.width) / 2 + (world.x - camera_.x) * pixelsPerUnit_,
            float(pixels_.height) / 2 - (world.y - camera_.y) * pixelsPerUnit_};
}

platform::Vec2 WorldView::ToWorld(platform::Vec2 pixel) const {
    return {camera_.x + (pixel.x - float(pixels_.width) / 2) / pixelsPerUnit_,
            camera_.y - (pixel.y - float(pixels_.height) / 2) / pixelsPerUnit_};
}

PixelRect WorldView::Box(platform::Vec2 center, platform::Vec2 size) const {
    return PixelRect::Centered(ToPixels(center), size.x * pixelsPerUnit_, size.y * pixelsPerUnit_);
}

}  // namespace desktop
