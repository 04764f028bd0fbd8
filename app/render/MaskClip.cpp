/*
 * Projects the first mask's four world corners to frame pixels and returns the upright box around
 * them, so a rotated mask clips by its bounding box.
 */
#include "render/MaskClip.h"

#include "platform/Engine.h"
#include "platform/render/SpriteMask.h"

namespace desktop {

std::optional<PixelRect> MaskClip(const platform::Engine& engine, const WorldView& view) {
    const platform::SpriteMask* mask = platform::SpriteMask::First(engine);
    if (!mask) return std::nullopt;
    std::array<platform::Vec2, 4> corners = mask->WorldCorners();
    for (platform::Vec2& corner : corners) corner = view.ToPixels(corner);
    return PixelRect::Around(corners);
}

}  // namespace desktop
