#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

// A found path: the first waypoint is the (snapped) start, the last the (snapped) goal.
// On error the waypoints are empty.
struct PathResult {
    bool error = false;
    std::vector<Vec3> waypoints;
};

}  // namespace platform
