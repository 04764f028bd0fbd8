#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

// A collider's outline in world space: a circle, or a simple polygon (convex or not).
// Touching outlines overlap.
class Shape2D {
public:
    static Shape2D Circle(Vec2 center, float radius);
    // Fewer than three corners make an empty outline that overlaps nothing.
    static Shape2D Polygon(std::vector<Vec2> corners);

    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape2D& other) const;

    bool IsCircle() const { return circle_; }
    Vec2 center() const { return center_; }
    float radius() const { return radius_; }
    const std::vector<Vec2>& corners() const { return corners_; }
    // The axis-aligned box around the outline.
    Vec2 boundsMin() const { return min_; }
    Vec2 boundsMax() const { return max_; }
    // The middle of the box around the outline.
    Vec2 boundsCenter() const { return (min_ + max_) * 0.5f; }

private:
    bool Empty() const { return !circle_ && corners_.size() < 3; }
    bool BoundsOverlap(const Shape2D& other) const;
    bool PolygonTouchesCircle(Vec2 center, float radius) const;

    bool circle_ = false;
    Vec2 center_;
    float radius_ = 0;
    std::vector<Vec2> corners_;
    Vec2 min_, max_;
};

}  // namespace platform
