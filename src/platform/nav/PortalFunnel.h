#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

// One opening the path passes through, its ends named as seen by someone walking through it.
struct Gate {
    Vec2 left;
    Vec2 right;
};

// The shortest line from start to goal through the gates, in order ("string pulling"):
// start, every corner the line bends around, goal.
std::vector<Vec2> PullString(Vec2 start, const std::vector<Gate>& gates, Vec2 goal);

}  // namespace platform
