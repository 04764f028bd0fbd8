#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace platform {

class PolygonCollider2D;

// Keeps the view of the virtual camera on its object inside a bounding polygon (its convex
// hull). A view larger than the bounds rests in their middle; the size is never changed.
// Scene field: "boundingShape" (path of an object with a PolygonCollider2D). Only the shape's
// points are read, so it is usually disabled and then takes no taps and no contacts.
class CameraConfiner : public Component {
public:
    PolygonCollider2D* boundingShape() const { return shape_.Get(); }
    // Switches the bounds; the main camera is re-confined at once.
    void SetBoundingShape(PolygonCollider2D* shape);

    // The view centre nearest to `center` that keeps a view of `halfExtents` inside the bounds.
    Vec2 Confine(Vec2 center, Vec2 halfExtents) const;

    void LoadFields(FieldReader& fields) override;

private:
    // The centres a view may take, worked out for the shape's corners and the view size it was
    // last asked about (the camera asks every frame, and both rarely change).
    struct Region {
        std::vector<Vec2> corners;
        Vec2 halfExtents;
        std::vector<Vec2> centres;
    };

    Handle<PolygonCollider2D> shape_;
    mutable std::optional<Region> region_;
};

}  // namespace platform
