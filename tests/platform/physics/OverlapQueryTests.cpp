#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// A rotated box, a circle on a stretched object, a concave polygon and a box under a scaled parent.
class OverlapQueryTest : public testsupport::WorldFixture {
protected:
    OverlapQueryTest() {
        auto& diamond = engine().CreateObject("diamond");
        diamond.transform().localPosition = {10, 0, 0};
        diamond.transform().localRotation = 45;
        diamond.AddComponent<BoxCollider2D>().size = {2, 2};

        auto& ball = engine().CreateObject("ball");
        ball.transform().localPosition = {-10, 0, 0};
        ball.transform().localScale = {1, 2, 1};
        ball.AddComponent<CircleCollider2D>().radius = 0.5f;  // radius 1 in the world

        auto& floor = engine().CreateObject("floor");
        floor.transform().localPosition = {0, 10, 0};
        auto& shape = floor.AddComponent<PolygonCollider2D>();
        shape.points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};  // an L
        shape.offset = {-2, -2};

        auto& parent = engine().CreateObject("parent");
        parent.transform().localPosition = {0, -10, 0};
        parent.transform().localScale = {2, 2, 1};
        auto& child = engine().CreateObject("child", &parent);
        child.transform().localPosition = {1, 0, 0};  // world (2, -10)
        child.AddComponent<BoxCollider2D>().size = {1, 1};
        Frames(1);
    }

    static std::vector<std::string> NamesOf(const std::vector<Collider2D*>& hits) {
        std::vector<std::string> names;
        for (auto* c : hits) names.push_back(c->gameObject().name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(OverlapQueryTest, PointQueriesFollowTheWorldOutline) {
    struct Case {
        Vec2 point;
        Names hits;
    };
    const Case cases[] = {
        {{10, 1.3f}, {"diamond"}},  // within the rotated corner
        {{10.9f, 0.9f}, {}},        // inside the unrotated box, outside the diamond
        {{-10, 0.95f}, {"ball"}},
        {{-10, 1.05f}, {}},
        {{-1.5f, 11}, {"floor"}},  // up the L's stem
        {{1, 11}, {}},             // in the notch
        {{1, 8.5f}, {"floor"}},    // along the L's foot
        {{2.9f, -10.9f}, {"child"}},   // the box is 2 x 2 in the world
        {{3.1f, -10}, {}},
    };
    auto& physics = Physics2D::Of(engine());
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(physics.OverlapPointAll(c.point)), c.hits) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(OverlapQueryTest, CircleQueriesTouchOutlinesFromOutside) {
    auto& physics = Physics2D::Of(engine());
    // (0, 10) lies in the L's notch, 1 from both of its inner edges.
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll({0, 10}, 0.9f)), Names{});
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll({0, 10}, 1.1f)), Names{"floor"});
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll({-8.5f, 0}, 0.4f)), Names{});
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll({-8.5f, 0}, 0.6f)), Names{"ball"});
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll({0, 0}, 30)), (Names{"diamond", "ball", "floor", "child"}));
}

TEST_F(OverlapQueryTest, PolygonsOverlapAcrossEdgesAndWhenNested) {
    const Shape2D floor = engine().FindByName("floor")->GetComponent<Collider2D>()->WorldShape();
    const Shape2D diamond = engine().FindByName("diamond")->GetComponent<Collider2D>()->WorldShape();
    auto square = [](Vec2 center, float side) {
        const float h = side / 2;
        return Shape2D::Polygon({center + Vec2{-h, h}, center + Vec2{h, h}, center + Vec2{h, -h}, center + Vec2{-h, -h}});
    };
    EXPECT_FALSE(floor.Overlaps(square({0, 10}, 0.8f)));  // inside the notch
    EXPECT_TRUE(floor.Overlaps(square({0, 10}, 2.4f)));   // across the notch's edges
    EXPECT_TRUE(diamond.Overlaps(square({10, 0}, 0.2f)));  // wholly inside
    EXPECT_TRUE(square({10, 0}, 9).Overlaps(diamond));     // wholly around
    EXPECT_FALSE(diamond.Overlaps(square({11.2f, 1.2f}, 0.6f)));  // by the corner of the unrotated box
}

}  // namespace
