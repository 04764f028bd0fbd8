#pragma once
#include "AppOptions.h"
#include "platform/Math.h"
#include "platform/ui/Rect.h"
#include "render/PixelRect.h"

namespace platform {
class Canvas;
class RectTransform;
class Transform;
}  // namespace platform

namespace desktop {

// Where a root canvas lies on the frame: points of its nodes, through their world positions and
// the canvas's placement (over the screen or in front of the camera), to pixels.
class CanvasView {
public:
    CanvasView(const platform::Canvas& canvas, WindowSize frame) : canvas_(canvas), frame_(frame) {}

    // A point in a node's own space.
    platform::Vec2 ToPixels(const platform::Transform& node, platform::Vec2 local) const;
    // A rectangle on the screen (origin bottom-left, y up).
    PixelRect ToPixels(const platform::Rect& screen) const;
    // The frame box around a node's rectangle.
    PixelRect Box(const platform::RectTransform& node) const;
    // How many pixels one unit of a node's own space is long (upwards).
    float PixelsPerUnit(const platform::Transform& node) const;

private:
    const platform::Canvas& canvas_;
    WindowSize frame_;
};

}  // namespace desktop
