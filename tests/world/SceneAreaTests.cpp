/*
 * Checks two scene components on small scenes written as JSON: an area that gives random points
 * inside a box, and an effect that fits itself to a seat. Load writes and opens the scene and runs
 * one frame, after which Get fetches the component under test by its path. The parameter tables
 * vary the box's scale and turn, and the widths of seat and effect, while the test bodies stay the
 * same.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameComponents.h"
#include "platform/GameObject.h"
#include "platform/StandardModules.h"
#include "support/EngineFixture.h"
#include "world/ScaledSpineEffect.h"
#include "world/WatchArea.h"

using namespace Vexel;
using platform::Vec2;

namespace {

class SceneAreaTest : public testsupport::EngineFixture {
protected:
    SceneAreaTest() {
        platform::AddStandardModules(engine());
        RegisterGameComponents(engine().registry());
        WriteData("Skeletons/puff.json", R"({"size": [3, 3], "animations": {"animation": {"duration": 0.5}}})");
        // The skeleton without width makes the ratio of seat to effect a division by zero.
        WriteData("Skeletons/flat.json", R"({"size": [0, 0], "animations": {"animation": {"duration": 0.5}}})");
    }

    // Takes the scene's objects as a comma-separated list without brackets. A failed assertion
    // here ends only this helper, not the test that called it.
    void Load(const std::string& objects) {
        WriteData("Scenes/Area.json", R"({"objects": [)" + objects + "]}");
        engine().LoadSceneNow("Area");
        ASSERT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
        Frames(1);
    }

    template <class T>
    T& Get(const std::string& path) {
        // The path must name an object that has the component, as both results are used without a
        // check.
        return *engine().FindPath(path)->GetComponent<T>();
    }
};

struct AreaCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* scale;
    float rotation;
};

class AreaDraw : public SceneAreaTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaDraw, RandomPointsCoverTheBoxAndStayInsideIt) {
    const AreaCase& c = GetParam();
    Load(std::string(R"({"name": "Door", "position": [10, 5, 0], "scale": )") + c.scale + R"(, "rotation": )" +
         std::to_string(c.rotation) + R"(, "components": [
            {"type": "BoxCollider2D", "size": [4, 2]}, {"type": "WatchArea", "areaCollider2d": "Door"}]})");
    WatchArea& area = Get<WatchArea>("Door");
    // The collider only lends its shape to the area and is switched off once that is read.
    EXPECT_FALSE(area.areaCollider2d->enabled());
    EXPECT_NEAR(area.CenterPos().x, 10, 1e-5);
    EXPECT_NEAR(area.CenterPos().y, 5, 1e-5);
    // The box of 4 by 2 spans x 8 to 12 and y 4 to 6. A quarter turn swaps the halves, giving x 9
    // to 11 and y 3 to 7; mirroring changes neither.
    const float halfWidth = c.rotation == 0 ? 2 : 1;
    const float halfHeight = c.rotation == 0 ? 1 : 2;
    // Both start far beyond the box on the wrong side, so the first point replaces them.
    Vec2 low{99, 99}, high{-99, -99};
    for (int i = 0; i < 2000; ++i) {
        const Vec2 p = area.RandomPos();
        // ASSERT stops at the first point outside, and the small margin allows for float rounding.
        ASSERT_GE(p.x, 10 - halfWidth - 1e-4f);
        ASSERT_LE(p.x, 10 + halfWidth + 1e-4f);
        ASSERT_GE(p.y, 5 - halfHeight - 1e-4f);
        ASSERT_LE(p.y, 5 + halfHeight + 1e-4f);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Coverage: with even draws over a width of 4, one point in 80 lands within 0.05 of a given
    // side, so 2000 draws practically cannot miss it.
    EXPECT_LT(low.x, 10 - halfWidth + 0.05f);
    EXPECT_GT(high.x, 10 + halfWidth - 0.05f);
    EXPECT_LT(low.y, 5 - halfHeight + 0.05f);
    EXPECT_GT(high.y, 5 + halfHeight - 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, AreaDraw,
                         ::testing::Values(AreaCase{"Upright", "[1, 1, 1]", 0}, AreaCase{"Mirrored", "[-1, -1, 1]", 0},
                                           AreaCase{"TurnedAQuarter", "[1, 1, 1]", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneAreaTest, TheCornersAreReadOnceSoMovingTheAreaLaterMovesNothing) {
    Load(R"({"name": "Door", "position": [10, 5, 0], "components": [
            {"type": "BoxCollider2D", "size": [4, 2]}, {"type": "WatchArea", "areaCollider2d": "Door"}]})");
    WatchArea& area = Get<WatchArea>("Door");
    area.transform().localPosition = {-50, -50, 0};
    // Corners read again after the move would give x near -50; the corners from loading give at
    // least 10 - 2 = 8.
    EXPECT_GE(area.RandomPos().x, 8);
}

struct EffectCase {
    const char* name;
    const char* skeleton;
    float seatWidth;
    float scale;
};

class EffectScale : public SceneAreaTest, public ::testing::WithParamInterface<EffectCase> {};

// The expected scale is seat width over effect width, held between 0.5 and 1. With an effect 3
// wide, seats of 1, 2 and 6 give 1/3 raised to 0.5, 2/3 as it is, and 2 cut to 1. An effect of no
// width keeps scale 1.
TEST_P(EffectScale, TheEffectShrinksToTheSeatButNotBelowHalfAndNeverGrows) {
    const EffectCase& c = GetParam();
    Load(std::string(R"({"name": "Seat", "position": [4, -2, 0], "components": [
            {"type": "SpriteRenderer", "size": [)") +
         std::to_string(c.seatWidth) + R"(, 1]}]},
         {"name": "Effect", "components": [{"type": "ScaledSpineEffect", "effectAnim": "Effect/Anim"}],
          "children": [{"name": "Anim", "active": false, "components": [
            {"type": "SkeletonAnimation", "skeleton": ")" +
         c.skeleton + R"(", "animation": "animation"}]}]})");
    auto& effect = Get<ScaledSpineEffect>("Effect");
    effect.Play(platform::Handle<platform::SpriteRenderer>(&Get<platform::SpriteRenderer>("Seat")));
    EXPECT_TRUE(effect.effectAnim->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(effect.transform().localScale.x, c.scale);
    // A division by the zero width could leave y not a number even where x is right.
    EXPECT_FALSE(std::isnan(effect.transform().localScale.y));
    EXPECT_EQ(effect.transform().position().xy(), (Vec2{4, -2}));
    // Forty frames outlast the half-second animation, whose end hides the object again.
    Frames(40);
    EXPECT_FALSE(effect.effectAnim->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Seats, EffectScale,
                         ::testing::Values(EffectCase{"NarrowSeat", "puff", 1, 0.5f},
                                           EffectCase{"SeatOfTwo", "puff", 2, 2.0f / 3},
                                           EffectCase{"WideSeat", "puff", 6, 1},
                                           EffectCase{"EffectWithoutWidth", "flat", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
