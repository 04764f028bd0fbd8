/*
 * Builds small scenes and checks the order in which sprites are drawn and where masks let them
 * show. The draw list runs from back to front, so the last name is on top. Sorting goes by layer,
 * then order, then distance from the camera, with scene order settling ties. The parameterized
 * cases and the last test change the scene after its renderers or masks exist, then query both
 * before and after a frame step, because changes must show at once and still hold once the frame
 * has ended.
 */
#include <gtest/gtest.h>

#include <functional>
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
    // Creates an object with one renderer. The z is local, so a sprite with a parent adds it to
    // the parent's place.
    SpriteRenderer& Sprite(const char* name, int layer, int order, float z, GameObject* parent = nullptr) {
        auto& object = engine().CreateObject(name, parent);
        object.transform().localPosition = {0, 0, z};
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    // Asks for a fresh list on each call, so a test can change the scene and compare again.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (Renderer* r : DrawOrder::DrawList(engine(), camera_)) names.push_back(r->gameObject().name());
        return names;
    }
};

using Names = std::vector<std::string>;

// The front layer wins despite order -5, and "high order" is drawn over "near" although it lies
// farther away at z 5. At equal layer and order the smaller z is nearer: -2 is drawn after 0. The
// two sprites on layer 2 would come last if they were not switched off.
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
    // The group's order 1 places the guest between the floor at 0 and the bed at 5. The orders 10
    // and -10 count only inside the group; sorted singly, the hair would cover the bed and the
    // body would go under the floor.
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
    // Centred on x 5, the mask spans x 4 to 6 and y -2 to 2, so 5.9 falls just inside and 6.1 just
    // outside.
    room.AddComponent<SpriteMask>().size = Vec2{2, 4};
    auto& avatar = Sprite("avatar", 0, 0, 0);
    const Vec2 inside{5.9f, 1.9f}, outside{6.1f, 0};
    // Without a mask interaction the sprite ignores masks and shows at both points.
    EXPECT_TRUE(avatar.VisibleAt(inside) && avatar.VisibleAt(outside));
    avatar.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    EXPECT_TRUE(avatar.VisibleAt(inside));
    EXPECT_FALSE(avatar.VisibleAt(outside));
    room.SetActive(false);  // no mask left to show it
    EXPECT_FALSE(avatar.VisibleAt(inside));
}

// The draw list and the masks keep their renderers registered while active and enabled; each
// case changes the scene after the registration and checks that the list follows it.
struct SceneChange {
    // Also becomes the suffix of the generated test's name, so it must be unique and consist of
    // letters, digits or underscores.
    const char* name;
    // Receives the three sprites' objects in scene order; a case leaves unnamed what it does not
    // touch.
    std::function<void(platform::Engine&, GameObject& a, GameObject& b, GameObject& c)> change;
    Names drawn;
};

class DrawListFollowsTheScene : public DrawOrderTest, public ::testing::WithParamInterface<SceneChange> {};

TEST_P(DrawListFollowsTheScene, AfterTheChangeAndAfterTheFrame) {
    // Same layer, order and depth for the three, so only their place in the scene decides the
    // order.
    GameObject& a = Sprite("a", 0, 0, 0).gameObject();
    GameObject& b = Sprite("b", 0, 0, 0).gameObject();
    GameObject& c = Sprite("c", 0, 0, 0).gameObject();
    GetParam().change(engine(), a, b, c);
    EXPECT_EQ(Drawn(), GetParam().drawn) << "before the frame ends";
    // The step lets the frame's end run, which must neither bring back what was removed nor
    // reorder the rest.
    engine().Step(1.0 / 60);
    EXPECT_EQ(Drawn(), GetParam().drawn) << "after the frame";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawListFollowsTheScene,
    ::testing::Values(
        SceneChange{"Destroyed", [](platform::Engine& e, GameObject&, GameObject& b, GameObject&) { e.Destroy(b); },
                    {"a", "c"}},
        SceneChange{"RendererDestroyed",
                    [](platform::Engine& e, GameObject& a, GameObject&, GameObject&) {
                        // Removes the component alone; the object stays in the scene without being
                        // drawn.
                        e.Destroy(*a.GetComponent<SpriteRenderer>());
                    },
                    {"b", "c"}},
        SceneChange{"Deactivated", [](platform::Engine&, GameObject& a, GameObject&, GameObject&) { a.SetActive(false); },
                    {"b", "c"}},
        // Enabled again last, still drawn in its place in the scene.
        SceneChange{"ReactivatedKeepsItsPlace",
                    [](platform::Engine&, GameObject& a, GameObject&, GameObject&) {
                        // Going inactive and active again must not move the sprite to the end of
                        // the list, as simply appending it on return would.
                        a.SetActive(false);
                        a.SetActive(true);
                    },
                    {"a", "b", "c"}},
        SceneChange{"ReEnabledKeepsItsPlace",
                    [](platform::Engine&, GameObject& a, GameObject&, GameObject&) {
                        a.GetComponent<SpriteRenderer>()->SetEnabled(false);
                        a.GetComponent<SpriteRenderer>()->SetEnabled(true);
                    },
                    {"a", "b", "c"}},
        SceneChange{"ParentDeactivated",
                    [](platform::Engine&, GameObject& a, GameObject& b, GameObject&) {
                        // b itself stays active, but an inactive parent hides its children, so
                        // only c remains.
                        b.transform().SetParent(&a.transform());
                        a.SetActive(false);
                    },
                    {"c"}},
        SceneChange{"ReParentedUnderAnEarlierObject",
                    [](platform::Engine&, GameObject& a, GameObject&, GameObject& c) {
                        // Children come right after their parent in scene order, so c moves ahead
                        // of b.
                        c.transform().SetParent(&a.transform());
                    },
                    {"a", "c", "b"}},
        SceneChange{"MovedAmongSiblings",
                    [](platform::Engine&, GameObject&, GameObject&, GameObject& c) { c.transform().SetAsFirstSibling(); },
                    {"c", "a", "b"}}),
    [](const ::testing::TestParamInfo<SceneChange>& info) { return std::string(info.param.name); });

TEST_F(DrawOrderTest, MasksFollowDestructionActivityAndMoves) {
    auto& holder = engine().CreateObject("holder");
    auto& room = engine().CreateObject("room mask");
    room.AddComponent<SpriteMask>().size = Vec2{2, 2};
    auto& second = engine().CreateObject("second mask");
    second.transform().localPosition = {10, 0, 0};
    // This mask spans x 9 to 11, so the queries at the origin below depend on the room mask alone.
    second.AddComponent<SpriteMask>().size = Vec2{2, 2};
    // First goes by scene order, and the room was created earlier.
    EXPECT_EQ(SpriteMask::First(engine()), room.GetComponent<SpriteMask>());

    room.SetActive(false);
    EXPECT_FALSE(SpriteMask::AnyCovers(engine(), {0, 0}));
    EXPECT_EQ(SpriteMask::First(engine()), second.GetComponent<SpriteMask>());
    room.SetActive(true);
    EXPECT_TRUE(SpriteMask::AnyCovers(engine(), {0, 0}));
    EXPECT_EQ(SpriteMask::First(engine()), room.GetComponent<SpriteMask>()) << "enabled last, still first in the scene";

    // Moved with a parent of its own: it covers its new place only.
    holder.transform().localPosition = {-20, 0, 0};
    // Passing false keeps the local position, so the room takes over the holder's offset and lands
    // at x -20. Keeping the world position would leave it covering the origin.
    room.transform().SetParent(&holder.transform(), false);
    EXPECT_FALSE(SpriteMask::AnyCovers(engine(), {0, 0}));
    EXPECT_TRUE(SpriteMask::AnyCovers(engine(), {-20, 0}));

    engine().Destroy(room);
    EXPECT_FALSE(SpriteMask::AnyCovers(engine(), {-20, 0})) << "destroyed, before the frame ends";
    EXPECT_EQ(SpriteMask::First(engine()), second.GetComponent<SpriteMask>());
    engine().Step(1.0 / 60);
    EXPECT_EQ(SpriteMask::First(engine()), second.GetComponent<SpriteMask>());
    engine().Destroy(second);
    engine().Step(1.0 / 60);
    // With no mask left the result is null.
    EXPECT_EQ(SpriteMask::First(engine()), nullptr);
}

}  // namespace
