/*
 * Plays mouse and touch gestures against box colliders and counts the press, release and tap calls
 * that reach the object. A test places its targets, runs a frame, converts world points to screen
 * pixels and lets the input driver act on them. Parameterized suites cover the gestures and the
 * choice between overlapping colliders; single tests cover sorting groups, destruction during a
 * release, colliders that are switched off, camera movement and the hook that lets an interface
 * element block the pointer. A tap is the strictest outcome: it needs a press and a release on the
 * same collider with little movement in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/TapTarget.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class TapRecorder : public Component, public TapTarget {
public:
    int presses = 0, releases = 0, taps = 0;
    void OnColliderPress() override { ++presses; }
    void OnColliderRelease() override { ++releases; }
    void OnColliderTap() override { ++taps; }
};

class ColliderTapTest : public testsupport::WorldFixture {
protected:
    // Creates an object with a collider 2 units wide and high and a recorder on it. The position
    // is local, so with a parent it is relative to that parent.
    TapRecorder& Target(const char* name, Vec3 position, GameObject* parent = nullptr) {
        auto& object = engine().CreateObject(name, parent);
        object.transform().localPosition = position;
        object.AddComponent<BoxCollider2D>().size = {2, 2};
        return object.AddComponent<TapRecorder>();
    }
};

// One gesture and the calls it should cause. The counts are exact, so a doubled call fails as well
// as a missing one.
struct Gesture {
    const char* name;
    // Plays the gesture; `on` is the collider's centre on screen, `off` a point beside it.
    std::function<void(InputDriver&, Input&, Vec2 on, Vec2 off)> play;
    int presses, releases, taps;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Gesture& c, std::ostream* out) { *out << c.name; }

class GestureTest : public ColliderTapTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, ReachesTheColliderAsExpected) {
    auto& target = Target("Coin", {0, 0, 0});
    Frames(1);
    // The box reaches from x = -1 to 1, so a point at x = 3 is well clear of it.
    const Vec2 on = Screen({0, 0}), off = Screen({3, 0});
    GetParam().play(driver(), *engine().Module<Input>(), on, off);
    // Two further frames give late or repeated calls the chance to show up in the counts.
    driver().Frames(2);
    EXPECT_EQ(target.presses, GetParam().presses);
    EXPECT_EQ(target.releases, GetParam().releases);
    EXPECT_EQ(target.taps, GetParam().taps);
}

// One pixel to either side of the limit, so the cases follow the threshold if it is changed.
const float Beyond = ColliderTaps::DragThresholdPixels + 1;
const float Within = ColliderTaps::DragThresholdPixels - 1;

INSTANTIATE_TEST_SUITE_P(
    Gestures, GestureTest,
    ::testing::Values(
        Gesture{"MouseTap", [](InputDriver& d, Input&, Vec2 on, Vec2) { d.Tap(on); }, 1, 1, 1},
        Gesture{"TouchTap", [](InputDriver& d, Input&, Vec2 on, Vec2) { d.Tap(on, PointerKind::Touch); }, 1, 1, 1},
        Gesture{"ReleasedElsewhere",
                [](InputDriver& d, Input&, Vec2 on, Vec2 off) {
                    // The release still goes to the collider that was pressed, although the
                    // pointer is elsewhere by then; only the tap is lost.
                    d.Press(on);
                    d.Release(off);
                },
                1, 1, 0},
        Gesture{"TouchReleasedElsewhere",
                [](InputDriver& d, Input&, Vec2 on, Vec2 off) {
                    d.Press(on, PointerKind::Touch);
                    d.Release(off, PointerKind::Touch);
                },
                1, 1, 0},
        Gesture{"PressedElsewhereReleasedOn",
                [](InputDriver& d, Input&, Vec2 on, Vec2 off) {
                    d.Press(off);
                    d.Release(on);
                },
                0, 0, 0},
        Gesture{"DraggedBeyondTheThresholdAndBack",
                [](InputDriver& d, Input&, Vec2 on, Vec2) {
                    d.Press(on);
                    // The pointer returns to its start before the release, so comparing only the
                    // two end points would wrongly count a tap. Having once gone past the
                    // threshold is what rules it out.
                    d.MoveTo(on + Vec2{Beyond, 0});
                    d.Release(on);
                },
                1, 1, 0},
        Gesture{"TouchDraggedBeyondTheThreshold",
                [](InputDriver& d, Input&, Vec2 on, Vec2) { d.Drag(on, on + Vec2{0, Beyond}, 3, PointerKind::Touch); },
                1, 1, 0},
        Gesture{"JitterWithinTheThreshold",
                [](InputDriver& d, Input&, Vec2 on, Vec2) { d.Drag(on, on + Vec2{Within, 0}, 2); }, 1, 1, 1},
        Gesture{"MousePressedAndReleasedInOneFrame",
                [](InputDriver& d, Input& input, Vec2 on, Vec2) {
                    // Both events are queued before a single frame runs. Looking only at the
                    // button's state at the end of the frame would miss the click.
                    input.InjectMouseButton(0, true, on);
                    input.InjectMouseButton(0, false, on);
                    d.Frames();
                },
                1, 1, 1},
        Gesture{"TouchBeganAndEndedInOneFrame",
                [](InputDriver& d, Input& input, Vec2 on, Vec2) {
                    input.InjectTouch(0, TouchPhase::Began, on);
                    input.InjectTouch(0, TouchPhase::Ended, on);
                    d.Frames();
                },
                1, 1, 1},
        Gesture{"CanceledTouch",
                [](InputDriver& d, Input& input, Vec2 on, Vec2) {
                    d.Press(on, PointerKind::Touch);
                    // A cancelled touch ends the gesture without a release or a tap, so an object
                    // cannot count on a release after each press.
                    input.InjectTouch(0, TouchPhase::Canceled, on);
                    d.Frames();
                },
                1, 0, 0},
        Gesture{"SecondFingerDoesNotPress",
                [](InputDriver& d, Input& input, Vec2 on, Vec2 off) {
                    input.InjectTouch(0, TouchPhase::Began, off);
                    d.Frames();
                    // The first finger is still down beside the collider, so this one is not the
                    // pointer that presses, even though it lands on the collider.
                    input.InjectTouch(1, TouchPhase::Began, on);
                    d.Frames();
                    input.InjectTouch(1, TouchPhase::Ended, on);
                    input.InjectTouch(0, TouchPhase::Ended, off);
                    d.Frames();
                },
                0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Draw order and depth for two overlapping colliders. The camera stands at negative z, so a
// smaller z is nearer to it.
struct Stack {
    const char* name;
    int lowerOrder;
    float lowerZ;
    int upperOrder;
    float upperZ;
    bool upperCreatedFirst;  // so that creation order alone would pick the other one
};

void PrintTo(const Stack& c, std::ostream* out) { *out << c.name; }

class StackTest : public ColliderTapTest, public ::testing::WithParamInterface<Stack> {};

// Two overlapping colliders; the "upper" one must be the one tapped.
TEST_P(StackTest, TheColliderDrawnOnTopIsTapped) {
    const Stack& c = GetParam();
    // Creation order is part of the case: the upper object is made either here or after the lower
    // one.
    TapRecorder* upper = c.upperCreatedFirst ? &Target("Upper", {0.5f, 0, c.upperZ}) : nullptr;
    auto& lower = Target("Lower", {0, 0, c.lowerZ});
    if (!upper) upper = &Target("Upper", {0.5f, 0, c.upperZ});
    upper->gameObject().AddComponent<SpriteRenderer>().sortingOrder = c.upperOrder;
    lower.gameObject().AddComponent<SpriteRenderer>().sortingOrder = c.lowerOrder;
    Frames(1);
    // Lower covers x from -1 to 1 and Upper from -0.5 to 1.5, so x = 0.25 lies on both.
    driver().Tap(Screen({0.25f, 0}));
    EXPECT_EQ(upper->taps, 1);
    EXPECT_EQ(lower.presses, 0);
}

// The cases go down the ranking: sorting order first, then nearness, then later creation. In the
// first, order 1 at z = 0 beats order 0 at z = -5.
INSTANTIATE_TEST_SUITE_P(Stacks, StackTest,
                         ::testing::Values(Stack{"HigherOrderBeatsNearerZ", 0, -5, 1, 0, true},
                                           Stack{"NearerZAtEqualOrder", 0, 0, 0, -2, true},
                                           Stack{"LaterCreatedAtEqualPlace", 0, 0, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTapTest, ASortingGroupPlacesItsChildrenAsOne) {
    auto& front = engine().CreateObject("Front");
    front.AddComponent<SortingGroup>().sortingOrder = 2;
    auto& inGroup = Target("Hair", {0, 0, 0}, &front);
    // Inside the group this order ranks the child only against its siblings. Against the chair the
    // group's 2 counts, and it beats 1 although the chair is nearer.
    inGroup.gameObject().AddComponent<SpriteRenderer>().sortingOrder = -10;
    auto& alone = Target("Chair", {0, 0, -5});
    alone.gameObject().AddComponent<SpriteRenderer>().sortingOrder = 1;
    Frames(1);
    driver().Tap(Screen({0, 0}));
    EXPECT_EQ(inGroup.taps, 1);
    EXPECT_EQ(alone.taps, 0);
}

TEST_F(ColliderTapTest, AReleaseDestroyingTheObjectEndsTheTap) {
    struct Collector : Component, TapTarget {
        int taps = 0;
        // The release comes before the tap, so destroying the object here must keep the tap from
        // being called on it.
        void OnColliderRelease() override { engine().Destroy(gameObject()); }
        void OnColliderTap() override { ++taps; }
    };
    auto& object = engine().CreateObject("Garbage");
    object.AddComponent<BoxCollider2D>();
    auto& collector = object.AddComponent<Collector>();
    Frames(1);
    driver().Press(Screen({0, 0}));
    // Read before the release, because the reference is no longer usable once the object is
    // destroyed. Afterwards only the handle is asked.
    EXPECT_EQ(collector.taps, 0);
    Handle<GameObject> handle(object);
    driver().Release(Screen({0, 0}));
    EXPECT_FALSE(handle);
}

TEST_F(ColliderTapTest, CollidersNotTakingPartAreNotHit) {
    auto& disabled = Target("Disabled", {0, 0, 0});
    // Two ways of being switched off: here the collider alone, below the whole object.
    disabled.gameObject().GetComponent<BoxCollider2D>()->SetEnabled(false);
    auto& hidden = Target("Hidden", {0, 0, 0});
    hidden.gameObject().SetActive(false);
    Frames(1);
    driver().Tap(Screen({0, 0}));
    EXPECT_EQ(disabled.presses, 0);
    EXPECT_EQ(hidden.presses, 0);
}

TEST_F(ColliderTapTest, TheTapFollowsTheCamera) {
    auto& target = Target("Coin", {10, 0, 0});
    camera_->transform().localPosition = {10, 0, -10};
    Frames(1);
    // A fixed pixel instead of a converted world point. It hits only because the camera has moved
    // to x = 10, in front of the target.
    driver().Tap({540, 960});
    EXPECT_EQ(target.taps, 1);
}

class InterfaceSeamTest : public ColliderTapTest {
protected:
    InterfaceSeamTest() {
        // The hook gets the pointer's id and answers whether an interface element covers it; here
        // it also notes who was asked about.
        ColliderTaps::Of(engine()).SetPointerOverInterface([this](int pointerId) {
            asked.push_back(pointerId);
            return overInterface;
        });
    }
    bool overInterface = true;
    std::vector<int> asked;
};

TEST_F(InterfaceSeamTest, AnInterfaceElementOverTheColliderBlocksThePress) {
    auto& target = Target("Coin", {0, 0, 0});
    Frames(1);
    driver().Tap(Screen({0, 0}));
    driver().Tap(Screen({0, 0}), PointerKind::Touch);
    EXPECT_EQ(target.presses, 0);
    EXPECT_EQ(target.taps, 0);
    // One question for each blocked press, and none for its release, since no press was taken. The
    // mouse has an id of its own; the first touch is 0.
    EXPECT_EQ(asked, (std::vector<int>{ColliderTaps::MousePointerId, 0}));
}

TEST_F(InterfaceSeamTest, AReleaseOverTheInterfaceIsNoTap) {
    auto& target = Target("Coin", {0, 0, 0});
    overInterface = false;
    Frames(1);
    driver().Press(Screen({0, 0}));
    // Switched between press and release, so the hook has to be asked again at the release. The
    // collider still gets its release, but no tap.
    overInterface = true;
    driver().Release(Screen({0, 0}));
    EXPECT_EQ(target.releases, 1);
    EXPECT_EQ(target.taps, 0);
}

}  // namespace
