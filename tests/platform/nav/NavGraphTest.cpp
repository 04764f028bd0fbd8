/*
 * Builds walkable floors from convex areas and checks the paths found across them. FindPath snaps
 * both ends to the floor and returns waypoints that bend only at corners, or an error with no
 * waypoints. Shared helpers compare the waypoints with an expected list and sample each leg to
 * confirm it stays on the floor. The floors are laid so that neighbours often touch along only
 * part of an edge, which the graph must still treat as a way through. The remaining tests cover
 * repeatability, unreachable goals, empty floors and rejected areas.
 */
#include "platform/nav/NavGraph.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

// A 10 x 4 floor with a 2 x 2 pillar in the middle, laid as four areas around it.
const json kPillarFloor = json::parse(R"({"areas": [
    [[0, 0], [4, 0], [4, 4], [0, 4]],
    [[6, 0], [10, 0], [10, 4], [6, 4]],
    [[4, 0], [6, 0], [6, 1], [4, 1]],
    [[4, 3], [6, 3], [6, 4], [4, 4]]]})");

// A U: down the left, across the top, down the right. The middle area is listed clockwise.
const json kUFloor = json::parse(R"({"areas": [
    [[0, 0], [2, 0], [2, 6], [0, 6]],
    [[2, 4], [2, 6], [8, 6], [8, 4]],
    [[6, 0], [8, 0], [8, 4], [6, 4]]]})");

// An L whose only inner corner is at (2, 8), where the upper arm meets the left one.
const json kLFloor = json::parse(R"({"areas": [
    [[0, 0], [2, 0], [2, 10], [0, 10]],
    [[2, 8], [10, 8], [10, 10], [2, 10]]]})");

// Two squares with a gap from x 2 to x 5, so no path can join them.
const json kIslands = json::parse(R"({"areas": [
    [[0, 0], [2, 0], [2, 2], [0, 2]],
    [[5, 0], [7, 0], [7, 2], [5, 2]]]})");

float PathLength(const PathResult& path) {
    float length = 0;
    // Starting at 1 makes an empty path or a single waypoint give a length of 0, without a size -
    // 1 that would wrap around.
    for (size_t i = 1; i < path.waypoints.size(); ++i) length += Vec3::Distance(path.waypoints[i - 1], path.waypoints[i]);
    return length;
}

// Every point along the path must lie on the floor.
void ExpectWalkable(const NavGraph& graph, const PathResult& path) {
    for (size_t i = 1; i < path.waypoints.size(); ++i) {
        // 41 samples a leg, both ends included; a sample is on the floor if snapping barely moves
        // it.
        for (int step = 0; step <= 40; ++step) {
            Vec2 from = path.waypoints[i - 1].xy();
            Vec2 point = from + (path.waypoints[i].xy() - from) * (float(step) / 40);
            // Dereferenced unchecked, so the graph must have at least one area: on an empty floor
            // Snap returns nothing.
            Vec2 snapped = *graph.Snap(point);
            EXPECT_LT(Vec2::Distance(point, snapped), 1e-3f) << "leg " << i << " leaves the floor at " << point.x << ", " << point.y;
        }
    }
}

void ExpectWaypoints(const PathResult& path, const std::vector<Vec2>& expected) {
    // A failed ASSERT returns from this helper only, so the calling test carries on with its later
    // checks.
    ASSERT_FALSE(path.error);
    ASSERT_EQ(path.waypoints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.waypoints[i].x, expected[i].x, 1e-4f) << "waypoint " << i;
        EXPECT_NEAR(path.waypoints[i].y, expected[i].y, 1e-4f) << "waypoint " << i;
        // Waypoints lie at z 0 whatever the z of the query; the first table case starts and ends
        // at z 5.
        EXPECT_EQ(path.waypoints[i].z, 0.0f);
    }
}

struct PathCase {
    const char* name;
    const json* floor;
    Vec3 start;
    Vec3 goal;
    std::vector<Vec2> expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class FindPathTable : public testing::TestWithParam<PathCase> {};

TEST_P(FindPathTable, BendsOnlyAtFloorCorners) {
    const PathCase& c = GetParam();
    NavGraph graph = NavGraph::FromJson(*c.floor);
    PathResult path = graph.FindPath(c.start, c.goal);
    ExpectWaypoints(path, c.expected);
    ExpectWalkable(graph, path);
}

// The floors cover no, one and two bends. In the snapped cases (-3, 5) moves to (0, 5) and (12, 9)
// to (10, 9), and the path uses the moved point.
INSTANTIATE_TEST_SUITE_P(NavGraph, FindPathTable, testing::Values(
    PathCase{"SameAreaIsStraight", &kPillarFloor, {1, 1, 5}, {3, 3.5f, 5}, {{1, 1}, {3, 3.5f}}},
    PathCase{"AcrossAreasInLineIsStraight", &kPillarFloor, {1, 0.5f}, {9, 0.5f}, {{1, 0.5f}, {9, 0.5f}}},
    PathCase{"RoundOneInnerCorner", &kLFloor, {1, 1}, {9, 9}, {{1, 1}, {2, 8}, {9, 9}}},
    PathCase{"RoundTwoInnerCorners", &kUFloor, {1, 1}, {7, 1}, {{1, 1}, {2, 4}, {6, 4}, {7, 1}}},
    PathCase{"BackThroughTheU", &kUFloor, {7, 1}, {1, 1}, {{7, 1}, {6, 4}, {2, 4}, {1, 1}}},
    PathCase{"StartOffTheFloorIsSnapped", &kLFloor, {-3, 5}, {1, 9}, {{0, 5}, {1, 9}}},
    PathCase{"GoalOffTheFloorIsSnapped", &kLFloor, {1, 1}, {12, 9}, {{1, 1}, {2, 8}, {10, 9}}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(NavGraph, WalksRoundAnObstacleTheShortWay) {
    NavGraph graph = NavGraph::FromJson(kPillarFloor);
    PathResult path = graph.FindPath({1, 2}, {9, 2});
    ASSERT_FALSE(path.error);
    // Start, two pillar corners, goal. Passing above or below is equally long here, so the length
    // is checked rather than the side.
    ASSERT_EQ(path.waypoints.size(), 4u);
    ExpectWalkable(graph, path);
    // Past the pillar's two near corners on one side: 2 * sqrt(3^2 + 1^2) + 2.
    EXPECT_NEAR(PathLength(path), 2 * std::sqrt(10.0f) + 2, 1e-3f);
}

TEST(NavGraph, GoalInsideAnObstacleSnapsToItsNearestEdge) {
    NavGraph graph = NavGraph::FromJson(kPillarFloor);
    PathResult path = graph.FindPath({1, 2}, {5, 2.6f});
    ASSERT_FALSE(path.error);
    // The pillar spans x 4 to 6 and y 1 to 3. From (5, 2.6) its top edge is 0.4 away, nearer than
    // the sides at 1 or the bottom at 1.6.
    EXPECT_NEAR(path.waypoints.back().x, 5, 1e-4f);
    EXPECT_NEAR(path.waypoints.back().y, 3, 1e-4f);
    ExpectWalkable(graph, path);
}

TEST(NavGraph, SameQueryGivesTheSamePathOnEveryGraphBuilt) {
    // This query has two routes of equal length, so it would expose a tie broken differently from
    // one build to the next.
    PathResult first = NavGraph::FromJson(kPillarFloor).FindPath({1, 2}, {9, 2});
    for (int i = 0; i < 3; ++i) {
        NavGraph graph = NavGraph::FromJson(kPillarFloor);
        EXPECT_EQ(graph.FindPath({1, 2}, {9, 2}).waypoints, first.waypoints);
        // Asking the same graph again checks that a search leaves nothing behind that changes the
        // next one.
        EXPECT_EQ(graph.FindPath({1, 2}, {9, 2}).waypoints, first.waypoints);
    }
}

TEST(NavGraph, UnreachableGoalIsAnErrorWithoutWaypoints) {
    NavGraph graph = NavGraph::FromJson(kIslands);
    PathResult path = graph.FindPath({1, 1}, {6, 1});
    EXPECT_TRUE(path.error);
    EXPECT_TRUE(path.waypoints.empty());
    // A failed search must not spoil the graph: a goal on the start's own island is still reached.
    EXPECT_FALSE(graph.FindPath({1, 1}, {1.5f, 0.5f}).error);
}

TEST(NavGraph, EmptyFloorGivesErrors) {
    NavGraph graph;
    EXPECT_TRUE(graph.FindPath({0, 0}, {1, 1}).error);
    EXPECT_FALSE(graph.Snap({0, 0}).has_value());
}

TEST(NavGraph, CollinearAndRepeatedCornersAreAccepted) {
    // (5, 0) lies on a straight edge and (10, 0) comes twice; neither adds a bend or makes the
    // area count as dented.
    NavGraph graph({{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 4}, {0, 4}}});
    ExpectWaypoints(graph.FindPath({1, 1}, {9, 3}), {{1, 1}, {9, 3}});
}

TEST(NavGraph, RejectsBadAreas) {
    EXPECT_THROW(NavGraph({{{0, 0}, {4, 0}, {1, 1}, {0, 4}}}), std::invalid_argument);  // dented
    EXPECT_THROW(NavGraph({{{0, 0}, {4, 0}}}), std::invalid_argument);
    EXPECT_THROW(NavGraph({{{0, 0}, {2, 0}, {4, 0}}}), std::invalid_argument);  // flat
    // The third corner has a single coordinate, and the next case has no "areas" key at all.
    EXPECT_THROW(NavGraph::FromJson(json::parse(R"({"areas": [[[0, 0], [1, 0], [1]]]})")), std::invalid_argument);
    EXPECT_THROW(NavGraph::FromJson(json::parse(R"({"floor": []})")), std::invalid_argument);
}

}  // namespace
}  // namespace platform
