/*
 * Moves a wanted view centre to the nearest one at which the view stays within the bounding
 * polygon. The allowed centres are cached with the corners and view size they came from, and are
 * worked out again when either differs.
 */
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
    // Without a shape the view is free.
    if (!shape) return center;
    std::vector<Vec2> corners = shape->WorldPoints();
    if (!region_ || region_->corners != corners || region_->halfExtents != halfExtents) {
        std::vector<Vec2> centres = geometry::RectangleCentres(corners, halfExtents);
        // The corners are moved only here, after the centres have been computed from them.
        region_ = Region{std::move(corners), halfExtents, std::move(centres)};
    }
    return region_->centres.empty() ? center : geometry::NearestPointInConvex(region_->centres, center);
}

void CameraConfiner::LoadFields(FieldReader& fields) { fields.ReadComponent("boundingShape", shape_); }

}  // namespace platform
