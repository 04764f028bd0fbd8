#pragma once
#include <algorithm>

#include "platform/Math.h"

namespace platform {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;

    // The lower and left edges belong to the rectangle, the upper and right ones do not, so that
    // rectangles side by side never both contain a point.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    // The overlap of two rectangles (zero-sized when they do not meet).
    Rect Intersection(const Rect& o) const {
        Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
        return FromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
};

}  // namespace platform
