#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class DrawOrderTest : public testsupport::WorldFixture {
protected:
    SpriteRenderer& Sprite(const char* name, int layer, int order, float z, GameObject* parent = nullptr) {
        auto& object = engine().CreateObject(name, parent);
        object.transform().localPosition = {0, 0, z};
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (Renderer* r : DrawOrder::DrawList(engine(), camera_)) names.push_back(r->gameObject().name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(DrawOrderTest, LayerThenOrderThenDistanceFromTheCamera) {
    Sprite("front layer", 1, -5, 5);
    Sprite("high order", 0, 3, 5);
    Sprite("near", 0, 0, -2);
    Sprite("far", 0, 0, 0);
    Sprite("far twin", 0, 0, 0);  // equal places keep the scene order
    Sprite("hidden", 2, 0, 0).gameObject().SetActive(false);
    Sprite("disabled", 2, 0, 0).SetEnabled(false);
    EXPECT_EQ(Drawn(), (Names{"far", "far twin", "near", "high order", "front layer"}));
}

TEST_F(DrawOrderTest, ASortingGroupSortsItsRenderersAsOneUnit) {
    auto& guest = engine().CreateObject("guest");
    guest.transform().localPosition = {0, 0, 0};
    auto& group = guest.AddComponent<SortingGroup>();
    group.sortingOrder = 1;
    Sprite("hair", 0, 10, 0, &guest);
    Sprite("body", 0, -10, 0, &guest);
    Sprite("bed", 0, 5, -3);
    Sprite("floor", 0, 0, 0);
    EXPECT_EQ(Drawn(), (Names{"floor", "body", "hair", "bed"}));
    group.sortingOrder = 6;  // the facial bed lifts the whole guest above it
    EXPECT_EQ(Drawn(), (Names{"floor", "bed", "body", "hair"}));
}

TEST_F(DrawOrderTest, MaskInteractionDecidesWhereASpriteShows) {
    auto& room = engine().CreateObject("room mask");
    room.transform().localPosition = {5, 0, 0};
    room.AddComponent<SpriteMask>().size = Vec2{2, 4};
    auto& avatar = Sprite("avatar", 0, 0, 0);
    const Vec2 inside{5.9f, 1.9f}, outside{6.1f, 0};
    EXPECT_TRUE(avatar.VisibleAt(inside) && avatar.VisibleAt(outside));
    avatar.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    EXPECT_TRUE(avatar.VisibleAt(inside));
    EXPECT_FALSE(avatar.VisibleAt(outside));
    room.SetActive(false);  // no mask left to show it
    EXPECT_FALSE(avatar.VisibleAt(inside));
}

}  // namespace
