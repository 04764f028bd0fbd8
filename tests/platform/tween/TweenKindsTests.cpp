/*
 * Steps jump and path tweens by hand with fixed deltas and checks the positions they write, and
 * measures the curve class behind the path tweens directly. Each tween reads its start through a
 * getter and writes through a setter, both bound to a local variable of the test, so that variable
 * is where results appear. The path tween is compared with a separately built curve, which ties
 * the two halves together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/BezierPath.h"
#include "platform/tween/TweenEngine.h"

using namespace platform;

namespace {

TEST(JumpTween, HopsOnTopOfTheStraightMove) {
    TweenEngine engine;
    Vec3 p{1, 2, 0};
    // Linear easing makes progress equal to elapsed time. Two hops in one second last 0.5 s each,
    // so the height of 0.5 is added in full at 0.25 and 0.75 and is gone at 0.5 and 1.
    engine.Jump(&p, {}, [&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{5, 2, 0}, 0.5f, 2, 1).SetEase(Ease::Linear);
    struct Sample {
        double dt;
        Vec3 expected;
    };
    // Apex of the first hop, touching down between the hops, apex of the second, the end.
    for (Sample s : {Sample{0.25, {2, 2.5f, 0}}, Sample{0.25, {3, 2, 0}}, Sample{0.25, {4, 2.5f, 0}},
                     Sample{0.25, {5, 2, 0}}}) {
        engine.Step(s.dt);
        EXPECT_NEAR(p.x, s.expected.x, 1e-5);
        EXPECT_NEAR(p.y, s.expected.y, 1e-5);
        EXPECT_EQ(p.z, 0);
    }
}

TEST(JumpTween, RelativeJumpEndsAtTheOffsetFromItsStart) {
    TweenEngine engine;
    Vec2 p{3, 1};
    engine.Jump(&p, {}, [&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{-0.3f, 0}, 0.5f, 2, 0.7).SetRelative();
    engine.Step(1);
    // The sum is written in float, 3 - 0.3f, because the comparison is exact and the rounded
    // result differs from a plain decimal 2.7.
    EXPECT_EQ(p, (Vec2{3 - 0.3f, 1}));
}

// Each segment holds two control points and its end; its start is the end of the one before, or
// the path's own start for the first.
std::vector<BezierSegment<Vec2>> TwoArcs() {
    return {{{0, 1}, {1, 2}, {2, 2}}, {{3, 2}, {4, 1}, {4, 0}}};
}

// A waypoint need not fall on a sampled fraction, so the nearest of 20001 points stands in for it
// and the caller allows a small distance.
double ClosestApproach(const BezierPath<Vec2>& path, Vec2 point) {
    double closest = 1e9;
    for (int i = 0; i <= 20000; ++i) closest = std::min(closest, double(Vec2::Distance(path.PointAt(i / 20000.0), point)));
    return closest;
}

TEST(BezierPath, PassesThroughEveryWaypointAndEndsExactly) {
    BezierPath<Vec2> path({0, 0}, TwoArcs(), 10);
    EXPECT_EQ(path.PointAt(0), (Vec2{0, 0}));
    EXPECT_EQ(path.PointAt(1), (Vec2{4, 0}));
    EXPECT_LT(ClosestApproach(path, {2, 2}), 1e-3);
}

TEST(BezierPath, TravelsAtAnEvenSpeedWithinItsResolution) {
    // A strongly uneven curve: both controls bunched near the end, so the curve's own parameter
    // runs many times faster at the start than at the end.
    std::vector<BezierSegment<Vec2>> bunched = {{{9, 0}, {9.5f, 0}, {10, 0}}};
    for (auto [samples, tolerance] : {std::pair{10, 0.2}, std::pair{100, 0.02}}) {
        BezierPath<Vec2> path({0, 0}, bunched, samples);
        double step = path.Length() / 100;
        for (int i = 0; i < 100; ++i) {
            double moved = Vec2::Distance(path.PointAt(i / 100.0), path.PointAt((i + 1) / 100.0));
            EXPECT_NEAR(moved, step, step * tolerance) << samples << " samples, at " << i;
        }
    }
}

TEST(PathTween, MovesAlongThePathFacingTheLookAtPoint) {
    TweenEngine engine;
    Vec2 p{0, 0};
    float facing = 0;
    int turns = 0;
    Vec2 lookAt{10, 10};
    PathOptions<Vec2> options;
    options.lookAt = lookAt;
    options.orient = [&](float degrees) {
        facing = degrees;
        ++turns;
    };
    BezierPath<Vec2> expected({0, 0}, TwoArcs(), 10);
    engine.Path(&p, {}, [&] { return p; }, [&](Vec2 v) { p = v; }, TwoArcs(), 1, options).SetEase(Ease::Linear);
    for (int frame = 1; frame <= 60; ++frame) {
        engine.Step(1.0 / 60);
        Vec2 want = expected.PointAt(frame / 60.0);
        ASSERT_NEAR(p.x, want.x, 1e-4);
        ASSERT_NEAR(p.y, want.y, 1e-4);
        // Measured from the position just written, so the angle must be worked out after the move;
        // at the end, (4, 0) looking at (10, 10) gives atan2(10, 6), about 59 degrees.
        Vec2 toward = lookAt - p;
        EXPECT_NEAR(facing, std::atan2(toward.y, toward.x) * 180 / M_PI, 1e-3);
    }
    EXPECT_EQ(p, (Vec2{4, 0}));
    EXPECT_EQ(turns, 60);
}

TEST(PathTween, RelativeWaypointsAreOffsetsFromTheStart) {
    TweenEngine engine;
    Vec3 p{1, 1, 5};
    std::vector<BezierSegment<Vec3>> segments = {{{0, 1, 0}, {1, 2, 0}, {2, 2, 0}}};
    engine.Path(&p, {}, [&] { return p; }, [&](Vec3 v) { p = v; }, segments, 0.5).SetRelative();
    engine.Step(1);
    // The last waypoint (2, 2, 0) is added to the start (1, 1, 5), so z stays at 5.
    EXPECT_EQ(p, (Vec3{3, 3, 5}));
}

}  // namespace
