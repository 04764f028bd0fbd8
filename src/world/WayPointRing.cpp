/*
 * Loads a list of object references from scene data and steps an index round it, wrapping from the
 * last entry to the first.
 */
#include "world/WayPointRing.h"

namespace Vexel {

void WayPointRing::Read(platform::FieldReader& fields) {
    const nlohmann::json* list = fields.Raw("WayPoints");
    if (!list) return;
    if (!list->is_array() || list->empty()) fields.Fail("WayPoints", "expected a list of at least one object path");
    WayPoints.clear();
    for (const auto& path : *list) WayPoints.emplace_back(fields.ResolveReference("WayPoints", path));
}

const platform::Handle<platform::GameObject>& WayPointRing::Current() const {
    // The ring must not be empty here: a remainder by size zero is undefined.
    return WayPoints[size_t(currentWayPoint) % WayPoints.size()];
}

void WayPointRing::Advance() {
    // With three points the index runs 0, 1, 2, 0.
    if (!WayPoints.empty()) currentWayPoint = (currentWayPoint + 1) % int32_t(WayPoints.size());
}

}  // namespace Vexel
