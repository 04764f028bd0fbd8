/*
 * Places the circle in world space, where it stays round even under uneven scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace platform {

Shape2D CircleCollider2D::WorldShape() const {
    const Vec3 scale = transform().lossyScale();
    // Absolute values keep a mirrored object's radius positive: scale (-2, 1) turns 0.5 into 1.
    const float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    return Shape2D::Circle(transform().TransformPoint(offset).xy(), radius * factor);
}

void CircleCollider2D::LoadFields(FieldReader& fields) {
    Collider2D::LoadFields(fields);
    fields.Read("radius", radius);
}

}  // namespace platform
