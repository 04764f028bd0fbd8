/*
 * Maps canvas nodes to frame pixels in two steps: the node's transform and the canvas give a
 * screen point with y up, then the frame height flips it to y down.
 */
#include "render/CanvasView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace desktop {

platform::Vec2 CanvasView::ToPixels(const platform::Transform& node, platform::Vec2 local) const {
    const platform::Vec2 screen = canvas_.WorldToScreenPoint(node.TransformPoint(platform::Vec3(local)));
    return {screen.x, float(frame_.height) - screen.y};
}

PixelRect CanvasView::ToPixels(const platform::Rect& screen) const {
    // The upper edge becomes the top: in a frame 1000 high, y 100 with height 50 starts at 850.
    return {screen.x, float(frame_.height) - screen.max().y, screen.width, screen.height};
}

PixelRect CanvasView::Box(const platform::RectTransform& node) const {
    // All four corners are mapped because a rotated node's extremes can lie at any of them.
    const platform::Rect r = node.rect();
    const platform::Vec2 corners[4] = {ToPixels(node, r.min()), ToPixels(node, {r.x, r.max().y}), ToPixels(node, r.max()),
                                       ToPixels(node, {r.max().x, r.y})};
    return PixelRect::Around(corners);
}

float CanvasView::PixelsPerUnit(const platform::Transform& node) const {
    return platform::Vec2::Distance(ToPixels(node, {0, 1}), ToPixels(node, {0, 0}));
}

}  // namespace desktop
