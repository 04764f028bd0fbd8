#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"
#include "platform/nav/PathResult.h"
#include "platform/nav/PortalFunnel.h"

namespace platform {

// The walkable floor of a scene: convex areas in the floor plane (x, y); waypoints lie at z = 0.
// Two areas that share a stretch of an edge are joined through that stretch. Scene data:
//   {"areas": [[[x, y], [x, y], [x, y], ...], ...]}
// Each area lists at least three corners of a convex polygon, in either winding.
// Paths run from area to area by A* over the shared stretches and are then pulled tight,
// so a path only bends at corners of the floor.
class NavGraph {
public:
    NavGraph() = default;
    // Throws std::invalid_argument for an area that is not a convex polygon.
    explicit NavGraph(std::vector<std::vector<Vec2>> areas);
    static NavGraph FromJson(const nlohmann::json& value);

    // Start and goal are first moved to the nearest walkable point. Error when the goal
    // cannot be reached from the start or there is no floor at all.
    PathResult FindPath(Vec3 start, Vec3 goal) const;
    // The nearest walkable point; none when there is no floor.
    std::optional<Vec2> Snap(Vec2 point) const;

    size_t AreaCount() const { return areas_.size(); }

private:
    struct Area {
        std::vector<Vec2> corners;  // counter-clockwise
        std::vector<int> portals;
    };
    // A shared stretch; left and right as seen walking from area `from` into area `to`.
    struct Portal {
        int from = 0;
        int to = 0;
        Vec2 left, right, middle;
    };
    struct Location {
        int area = 0;
        Vec2 point;
    };

    std::optional<Location> Locate(Vec2 point) const;
    std::optional<std::vector<Gate>> Search(const Location& start, const Location& goal) const;
    void Connect(int a, int b);

    std::vector<Area> areas_;
    std::vector<Portal> portals_;
};

}  // namespace platform
