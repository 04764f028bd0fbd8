/*
 * Builds world-space outlines and tests them against points and each other. Both factories store a
 * bounding box with the outline, and Overlaps uses it to reject distant pairs before the costlier
 * edge tests.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

#include "platform/Geometry2D.h"

namespace platform {

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D shape;
    shape.circle_ = true;
    shape.center_ = center;
    // A negative radius counts by its size, so -2 becomes 2; otherwise the box minimum would lie
    // above its maximum.
    shape.radius_ = std::abs(radius);
    shape.min_ = center - Vec2{shape.radius_, shape.radius_};
    shape.max_ = center + Vec2{shape.radius_, shape.radius_};
    return shape;
}

Shape2D Shape2D::Polygon(std::vector<Vec2> corners) {
    Shape2D shape;
    shape.corners_ = std::move(corners);
    // front() needs at least one corner. Contains and Overlaps both turn empty outlines away, so
    // the unset box is not used.
    if (shape.corners_.empty()) return shape;
    shape.min_ = shape.max_ = shape.corners_.front();
    for (Vec2 c : shape.corners_) {
        shape.min_ = {std::min(shape.min_.x, c.x), std::min(shape.min_.y, c.y)};
        shape.max_ = {std::max(shape.max_.x, c.x), std::max(shape.max_.y, c.y)};
    }
    return shape;
}

bool Shape2D::BoundsOverlap(const Shape2D& other) const {
    return min_.x <= other.max_.x && other.min_.x <= max_.x && min_.y <= other.max_.y && other.min_.y <= max_.y;
}

bool Shape2D::Contains(Vec2 point) const {
    if (circle_) return Vec2::Distance(point, center_) <= radius_;
    return !Empty() && geometry::PolygonContains(corners_, point);
}

bool Shape2D::PolygonTouchesCircle(Vec2 center, float radius) const {
    // Catches a circle lying well inside the polygon, where no edge comes within its radius.
    if (geometry::PolygonContains(corners_, center)) return true;
    const size_t n = corners_.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last corner back to the first, closing the outline.
        const Vec2 q = geometry::ClosestPointOnSegment(center, corners_[i], corners_[(i + 1) % n]);
        if (Vec2::Distance(center, q) <= radius) return true;
    }
    return false;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (Empty() || other.Empty() || !BoundsOverlap(other)) return false;
    if (circle_ && other.circle_) return Vec2::Distance(center_, other.center_) <= radius_ + other.radius_;
    if (circle_) return other.PolygonTouchesCircle(center_, radius_);
    if (other.circle_) return PolygonTouchesCircle(other.center_, other.radius_);
    const size_t n = corners_.size(), m = other.corners_.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < m; ++j) {
            if (geometry::SegmentsIntersect(corners_[i], corners_[(i + 1) % n], other.corners_[j],
                                            other.corners_[(j + 1) % m])) {
                return true;
            }
        }
    }
    // No crossing edges: overlapping only when one lies inside the other.
    return geometry::PolygonContains(other.corners_, corners_[0]) ||
           geometry::PolygonContains(corners_, other.corners_[0]);
}

}  // namespace platform
