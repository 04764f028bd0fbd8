#include "platform/camera/CameraConfiner.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Geometry2D.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/PolygonCollider2D.h"

namespace platform {

void CameraConfiner::SetBoundingShape(PolygonCollider2D* shape) {
    shape_ = shape;
    if (auto* rig = engine().Module<CameraRig>()) rig->Follow();
}

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 halfExtents) const {
    PolygonCollider2D* shape = shape_.Get();
    return shape ? geometry::ConfineRectangle(shape->WorldPoints(), center, halfExtents) : center;
}

void CameraConfiner::LoadFields(FieldReader& fields) { fields.ReadComponent("boundingShape", shape_); }

}  // namespace platform
