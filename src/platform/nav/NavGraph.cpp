/*
 * Finds walking routes over a floor made of convex polygons. Construction brings each area to
 * counter-clockwise order and joins areas whose edges overlap by a pair of one-way portals, stored
 * in one list and referred to by index. FindPath places both ends on the floor, Search chooses the
 * portals to cross, and PullString turns the resulting gates into waypoints. The inside test and
 * the left and right ends of portals both depend on the counter-clockwise order.
 */
#include "platform/nav/NavGraph.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Authored corners closer than this count as one point; shared edges need to agree this well.
constexpr float kTolerance = 1e-4f;

// Positive when b points to the left of a, negative to the right, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float DistanceToLine(Vec2 point, Vec2 a, Vec2 b) {
    float length = Vec2::Distance(a, b);
    // A segment this short gives no usable direction, so it is treated as the point a.
    if (length < kTolerance) return Vec2::Distance(point, a);
    return std::abs(Cross(b - a, point - a)) / length;
}

Vec2 ClosestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
    Vec2 edge = b - a;
    float lengthSquared = Dot(edge, edge);
    if (lengthSquared == 0) return a;
    // t runs from 0 at a to 1 at b. For (0,0) to (10,0) and the point (12,3) it is 120 / 100 =
    // 1.2, clamped to 1, which gives b.
    float t = std::clamp(Dot(point - a, edge) / lengthSquared, 0.0f, 1.0f);
    return a + edge * t;
}

// Drops repeated and collinear corners, so every remaining corner is a real turn.
std::vector<Vec2> Tidy(std::vector<Vec2> corners) {
    for (size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        size_t n = corners.size();
        Vec2 previous = corners[(i + n - 1) % n];
        Vec2 next = corners[(i + 1) % n];
        if (Vec2::Distance(previous, corners[i]) < kTolerance ||
            DistanceToLine(corners[i], previous, next) < kTolerance) {
            corners.erase(corners.begin() + long(i));
            // A removal changes the neighbours of corners already checked, so the scan starts
            // over. It still ends, as each restart has one corner fewer.
            i = 0;
        } else {
            ++i;
        }
    }
    return corners;
}

float SignedArea(const std::vector<Vec2>& corners) {
    float twice = 0;
    // Shoelace sum, positive for counter-clockwise corners: the unit square from (0,0) adds 0 + 1
    // + 1 + 0 = 2, an area of 1.
    for (size_t i = 0; i < corners.size(); ++i) twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return twice / 2;
}

std::vector<Vec2> CounterClockwiseConvex(std::vector<Vec2> corners, size_t index) {
    // Tidying comes first, since a corner on a straight edge has a zero turn and would fail the
    // convexity test below. The reversal also precedes that test, which accepts left turns only.
    corners = Tidy(std::move(corners));
    std::string which = "walkable area " + std::to_string(index);
    if (corners.size() < 3) throw std::invalid_argument(which + " has fewer than three corners");
    if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
        if (Cross(b - a, c - b) <= 0) throw std::invalid_argument(which + " is not convex");
    }
    return corners;
}

bool Contains(const std::vector<Vec2>& corners, Vec2 point) {
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // The cross product is the distance from the edge times the edge's length, so scaling the
        // tolerance by the length lets points up to kTolerance outside count as inside.
        if (Cross(b - a, point - a) < -kTolerance * Vec2::Distance(a, b)) return false;
    }
    return true;
}

}  // namespace

NavGraph::NavGraph(std::vector<std::vector<Vec2>> areas) {
    for (size_t i = 0; i < areas.size(); ++i) areas_.push_back({CounterClockwiseConvex(std::move(areas[i]), i), {}});
    // Each pair is visited once, because Connect adds both directions.
    for (size_t a = 0; a < areas_.size(); ++a)
        for (size_t b = a + 1; b < areas_.size(); ++b) Connect(int(a), int(b));
}

NavGraph NavGraph::FromJson(const nlohmann::json& value) {
    // The checks run left to right: the key may be indexed on a const object only once it is known
    // to exist.
    if (!value.is_object() || !value.contains("areas") || !value["areas"].is_array())
        throw std::invalid_argument("walkable floor needs an \"areas\" list");
    std::vector<std::vector<Vec2>> areas;
    for (const nlohmann::json& area : value["areas"]) {
        if (!area.is_array()) throw std::invalid_argument("a walkable area must be a list of [x, y] corners");
        std::vector<Vec2>& corners = areas.emplace_back();
        for (const nlohmann::json& corner : area) {
            if (!corner.is_array() || corner.size() != 2 || !corner[0].is_number() || !corner[1].is_number())
                throw std::invalid_argument("a walkable area corner must be [x, y]");
            corners.emplace_back(corner[0].get<float>(), corner[1].get<float>());
        }
    }
    return NavGraph(std::move(areas));
}

void NavGraph::Connect(int a, int b) {
    const std::vector<Vec2>& first = areas_[size_t(a)].corners;
    const std::vector<Vec2>& second = areas_[size_t(b)].corners;
    for (size_t i = 0; i < first.size(); ++i) {
        Vec2 p = first[i], q = first[(i + 1) % first.size()];
        Vec2 edge = q - p;
        float lengthSquared = Dot(edge, edge);
        for (size_t j = 0; j < second.size(); ++j) {
            Vec2 r = second[j], s = second[(j + 1) % second.size()];
            if (DistanceToLine(r, p, q) >= kTolerance || DistanceToLine(s, p, q) >= kTolerance) continue;
            // Positions of the other edge's ends along p->q, 0 at p and 1 at q. If p->q spans 0 to
            // 10 and the other edge runs from 15 to 4, they are 1.5 and 0.4, and the shared
            // stretch is 0.4 to 1, a length of 6.
            float tr = Dot(r - p, edge) / lengthSquared;
            float ts = Dot(s - p, edge) / lengthSquared;
            float t0 = std::max(0.0f, std::min(tr, ts));
            float t1 = std::min(1.0f, std::max(tr, ts));
            // Areas that meet only at a corner share no length and get no portal.
            if ((t1 - t0) * std::sqrt(lengthSquared) <= kTolerance) continue;
            // Counter-clockwise corners keep the inside on the left of p->q, so leaving `a`
            // across this edge has q's end on the walker's left.
            Vec2 right = p + edge * t0;
            Vec2 left = p + edge * t1;
            Vec2 middle = (left + right) * 0.5f;
            // The size before the push is the index the new portal will have. The return portal
            // swaps left and right, as the walker faces the other way.
            areas_[size_t(a)].portals.push_back(int(portals_.size()));
            portals_.push_back({a, b, left, right, middle});
            areas_[size_t(b)].portals.push_back(int(portals_.size()));
            portals_.push_back({b, a, right, left, middle});
        }
    }
}

std::optional<NavGraph::Location> NavGraph::Locate(Vec2 point) const {
    // The first match wins, so a point on a shared edge belongs to the area with the lower index.
    for (size_t i = 0; i < areas_.size(); ++i)
        if (Contains(areas_[i].corners, point)) return Location{int(i), point};
    // A point off the floor moves to the nearest point on an area's boundary; a floor without
    // areas gives no location.
    std::optional<Location> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < areas_.size(); ++i) {
        const std::vector<Vec2>& corners = areas_[i].corners;
        for (size_t j = 0; j < corners.size(); ++j) {
            Vec2 candidate = ClosestOnSegment(point, corners[j], corners[(j + 1) % corners.size()]);
            float distance = Vec2::Distance(point, candidate);
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = Location{int(i), candidate};
            }
        }
    }
    return nearest;
}

std::optional<Vec2> NavGraph::Snap(Vec2 point) const {
    std::optional<Location> location = Locate(point);
    if (!location) return std::nullopt;
    return location->point;
}

// A* whose nodes are the portals, each entered in its own direction; the cost between two
// portals is the distance between their middles.
std::optional<std::vector<Gate>> NavGraph::Search(const Location& start, const Location& goal) const {
    // Within one convex area the straight line is walkable, so no gates are needed. The empty list
    // differs from nullopt, which means the areas are not connected.
    if (start.area == goal.area) return std::vector<Gate>{};
    // One past the last portal index stands for the goal itself in the queue.
    const int goalNode = int(portals_.size());
    std::vector<float> cost(portals_.size(), std::numeric_limits<float>::infinity());
    std::vector<int> parent(portals_.size(), -1);
    std::vector<bool> closed(portals_.size(), false);
    int lastPortal = -1;
    float goalCost = std::numeric_limits<float>::infinity();

    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    for (int p : areas_[size_t(start.area)].portals) {
        cost[size_t(p)] = Vec2::Distance(start.point, portals_[size_t(p)].middle);
        // The queue is ordered by distance so far plus the straight line to the goal, which cannot
        // overestimate the rest.
        open.push({cost[size_t(p)] + Vec2::Distance(portals_[size_t(p)].middle, goal.point), p});
    }
    while (!open.empty()) {
        int node = open.top().second;
        open.pop();
        // Once the goal is on top, no open portal can lead to a shorter total. This test must
        // precede the lookup in closed, which has no entry for the goal.
        if (node == goalNode) break;
        // A cheaper cost pushes a second entry and leaves the old one in the queue; the outdated
        // entry is dropped here.
        if (closed[size_t(node)]) continue;
        closed[size_t(node)] = true;
        const Portal& portal = portals_[size_t(node)];
        if (portal.to == goal.area) {
            float total = cost[size_t(node)] + Vec2::Distance(portal.middle, goal.point);
            // Several portals may lead into the goal area, and only a cheaper arrival replaces the
            // last portal.
            if (total < goalCost) {
                goalCost = total;
                lastPortal = node;
                open.push({total, goalNode});
            }
        }
        for (int next : areas_[size_t(portal.to)].portals) {
            if (closed[size_t(next)]) continue;
            float reached = cost[size_t(node)] + Vec2::Distance(portal.middle, portals_[size_t(next)].middle);
            if (reached < cost[size_t(next)]) {
                cost[size_t(next)] = reached;
                parent[size_t(next)] = node;
                open.push({reached + Vec2::Distance(portals_[size_t(next)].middle, goal.point), next});
            }
        }
    }
    if (lastPortal < 0) return std::nullopt;
    std::vector<Gate> gates;
    // Parents lead back from the goal area to a portal of the start area, whose parent is -1, so
    // the gates are collected in reverse.
    for (int p = lastPortal; p >= 0; p = parent[size_t(p)]) gates.push_back({portals_[size_t(p)].left, portals_[size_t(p)].right});
    std::reverse(gates.begin(), gates.end());
    return gates;
}

// Only x and y matter: the z of both ends is ignored and waypoints get z 0. An end off the floor
// is replaced by its nearest floor point. Without a floor or a connection, the result has no
// waypoints.
PathResult NavGraph::FindPath(Vec3 start, Vec3 goal) const {
    std::optional<Location> from = Locate(start.xy());
    std::optional<Location> to = Locate(goal.xy());
    if (!from || !to) return {true, {}};
    std::optional<std::vector<Gate>> gates = Search(*from, *to);
    if (!gates) return {true, {}};
    PathResult result;
    for (Vec2 point : PullString(from->point, *gates, to->point)) result.waypoints.emplace_back(point, 0.0f);
    return result;
}

}  // namespace platform
