#include "platform/nav/PortalFunnel.h"

namespace platform {
namespace {

// Positive when b lies to the left of the ray from origin through a.
float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    Vec2 u = a - origin;
    Vec2 v = b - origin;
    return u.x * v.y - u.y * v.x;
}

void Append(std::vector<Vec2>& points, Vec2 p) {
    if (points.empty() || !(points.back() == p)) points.push_back(p);
}

}  // namespace

std::vector<Vec2> PullString(Vec2 start, const std::vector<Gate>& gates, Vec2 goal) {
    std::vector<Gate> all;
    all.reserve(gates.size() + 2);
    all.push_back({start, start});
    all.insert(all.end(), gates.begin(), gates.end());
    all.push_back({goal, goal});

    std::vector<Vec2> points{start};
    Vec2 apex = start, left = start, right = start;
    size_t leftIndex = 0, rightIndex = 0;
    for (size_t i = 1; i < all.size(); ++i) {
        const Gate& gate = all[i];
        // Narrow the right side unless it would cross the left one: then the left end is a corner.
        if (Cross(apex, right, gate.right) >= 0) {
            if (apex == right || Cross(apex, left, gate.right) < 0) {
                right = gate.right;
                rightIndex = i;
            } else {
                Append(points, left);
                apex = right = left;
                rightIndex = i = leftIndex;
                continue;
            }
        }
        if (Cross(apex, left, gate.left) <= 0) {
            if (apex == left || Cross(apex, right, gate.left) > 0) {
                left = gate.left;
                leftIndex = i;
            } else {
                Append(points, right);
                apex = left = right;
                leftIndex = i = rightIndex;
                continue;
            }
        }
    }
    Append(points, goal);
    if (points.size() == 1) points.push_back(goal);
    return points;
}

}  // namespace platform
