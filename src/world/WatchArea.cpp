#include "world/WatchArea.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace Vexel {

void WatchArea::LoadFields(platform::FieldReader& fields) { fields.ReadComponent("areaCollider2d", areaCollider2d); }

void WatchArea::OnCreate() {
    if (!areaCollider2d) return;
    const auto corners = areaCollider2d->LocalCorners();
    for (size_t i = 0; i < corners.size(); ++i) worldPoints[i] = transform().TransformPoint(corners[i]).xy();
    areaCollider2d->SetEnabled(false);
}

platform::Vec2 WatchArea::RandomPos() const {
    // Drawn along the box's own edges from its top-left corner, first across, then down: for an
    // upright box that is x between the top corners and y between bottom and top, and a mirrored
    // or turned box is still covered instead of collapsing onto an edge.
    auto& random = engine().random();
    const float across = random.Range(0.0f, 1.0f);
    const float down = random.Range(0.0f, 1.0f);
    const platform::Vec2 topLeft = worldPoints[0];
    return topLeft + (worldPoints[1] - topLeft) * across + (worldPoints[3] - topLeft) * down;
}

platform::Vec2 WatchArea::CenterPos() const {
    if (!areaCollider2d) return transform().position().xy();
    return transform().TransformPoint(areaCollider2d->offset).xy();
}

}  // namespace Vexel
