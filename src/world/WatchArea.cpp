#include "world/WatchArea.h"

#include <algorithm>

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
    // Drawn between the smaller and the larger end, so a mirrored or turned box still spans its area.
    auto& random = engine().random();
    const auto [left, right] = std::minmax(worldPoints[0].x, worldPoints[1].x);
    const float x = random.Range(left, right);
    const auto [bottom, top] = std::minmax(worldPoints[2].y, worldPoints[0].y);
    const float y = random.Range(bottom, top);
    return {x, y};
}

platform::Vec2 WatchArea::CenterPos() const {
    if (!areaCollider2d) return transform().position().xy();
    return transform().TransformPoint(areaCollider2d->offset).xy();
}

}  // namespace Vexel
