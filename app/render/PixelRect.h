/*
 * Box arithmetic in frame pixels: making a box from a centre or from points, and cutting one box
 * by another.
 */
#pragma once
#include <algorithm>
#include <span>

#include "platform/Math.h"

namespace desktop {

// A rectangle on the drawn frame: pixels, origin at the top-left corner, y down.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;

    platform::Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    static PixelRect Centered(platform::Vec2 center, float width, float height) {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }
    // The smallest rectangle holding every point.
    static PixelRect Around(std::span<const platform::Vec2> points) {
        if (points.empty()) return {};
        // Starting from the first point rather than from zero keeps the frame's origin out of the
        // result.
        float left = points[0].x, top = points[0].y, right = left, bottom = top;
        for (platform::Vec2 p : points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }
    // Boxes that do not overlap give a zero size, not a negative one: x from 0 to 10 against 20 to
    // 30 has left 20 and right 10, so the width is max(0, -10) = 0.
    PixelRect Intersect(const PixelRect& other) const {
        float left = std::max(x, other.x), top = std::max(y, other.y);
        float right = std::min(x + width, other.x + other.width), bottom = std::min(y + height, other.y + other.height);
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

}  // namespace desktop
