/*
 * Builds the box as a polygon from corners transformed one by one, so the object's rotation and
 * uneven scale carry into the outline.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace platform {

std::array<Vec2, 4> BoxCollider2D::LocalCorners() const {
    // Size (2, 1) at offset (3, 0) gives corners from (2, 0.5) round to (2, -0.5).
    const Vec2 half = size / 2;
    return {offset + Vec2{-half.x, half.y}, offset + Vec2{half.x, half.y}, offset + Vec2{half.x, -half.y},
            offset + Vec2{-half.x, -half.y}};
}

Shape2D BoxCollider2D::WorldShape() const {
    std::vector<Vec2> corners;
    for (Vec2 c : LocalCorners()) corners.push_back(transform().TransformPoint(c).xy());
    return Shape2D::Polygon(std::move(corners));
}

void BoxCollider2D::LoadFields(FieldReader& fields) {
    Collider2D::LoadFields(fields);
    fields.Read("size", size);
}

}  // namespace platform
