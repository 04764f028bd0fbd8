/*
 * Turns a polygon collider's object-space corners into world space for its outline, and loads
 * those corners after the fields of the base class.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace platform {

std::vector<Vec2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vec2> world;
    world.reserve(points.size());
    for (Vec2 p : points) world.push_back(transform().TransformPoint(p + offset).xy());
    return world;
}

void PolygonCollider2D::LoadFields(FieldReader& fields) {
    Collider2D::LoadFields(fields);
    fields.Read("points", points);
}

}  // namespace platform
