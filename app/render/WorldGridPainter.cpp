#include "render/WorldGridPainter.h"

#include <cmath>

namespace desktop {

void WorldGridPainter::Paint(PaintContext& context) const {
    const WorldView& view = context.world;
    // Too dense to read when zoomed far out: every fifth line then.
    const float step = view.PixelsPerUnit() < 8 ? 5.0f : 1.0f;
    // Every line alike: a brighter line through the origin read as a seam across the salon.
    const platform::Color line{1, 1, 1, 0.06f};
    for (float x = std::floor(view.Left() / step) * step; x <= view.Right(); x += step) {
        platform::Vec2 top = view.ToPixels({x, view.Top()}), bottom = view.ToPixels({x, view.Bottom()});
        context.surface.Line(top, bottom, line);
    }
    for (float y = std::floor(view.Bottom() / step) * step; y <= view.Top(); y += step) {
        platform::Vec2 left = view.ToPixels({view.Left(), y}), right = view.ToPixels({view.Right(), y});
        context.surface.Line(left, right, line);
    }
}

}  // namespace desktop
