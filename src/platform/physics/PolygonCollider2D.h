#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// A polygon through `points` (object space, shifted by `offset`; scene field "points": [[x, y], ...]).
// Also serves as shape data, for instance the bounds of the camera confiner.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    std::vector<Vec2> WorldPoints() const;
    Shape2D WorldShape() const override { return Shape2D::Polygon(WorldPoints()); }
    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
