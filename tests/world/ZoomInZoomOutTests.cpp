/*
 * Tests how drags, scrolls, pinches and focus flights move and size the camera. The fixture joins
 * the controller to a virtual camera, a confiner and two bounds; Start runs the first frame, and
 * the input of a test then goes through the engine frame by frame. Touch tests switch the platform
 * before that first frame. Results are read from the real camera, except for the drag mark, which
 * is a static flag of the controller, and the focus state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/tween/TweenModule.h"
#include "support/WorldFixture.h"
#include "world/ZoomInZoomOut.h"

using namespace Vexel;
using platform::Vec2;
using platform::Vec3;

namespace {

// The controller on a virtual camera at (0, 0) of the default 1080 x 1920 screen. With the
// size at 5 a world unit is 192 pixels and world (0, 0) sits at the screen's middle, (540, 960).
// The bounds are 40 wide; the small ones 24 high, the big ones reach up to y = 40.
class ZoomInZoomOutTest : public testsupport::WorldFixture {
protected:
    static constexpr Vec2 Middle{540, 960};

    // The controller's fields are filled in by hand here, before Start runs its first frame. The
    // object stands at z = -10, a depth that a focus flight must keep.
    ZoomInZoomOutTest() {
        platform::TweenModule::Of(engine());
        small_ = &Bounds("Small", {{-20, -12}, {20, -12}, {20, 12}, {-20, 12}});
        big_ = &Bounds("Big", {{-20, -12}, {20, -12}, {20, 40}, {-20, 40}});
        auto& object = engine().CreateObject("CM vcam");
        object.transform().localPosition = {0, 0, -10};
        rig_ = &object.AddComponent<platform::VirtualCamera>();
        object.AddComponent<platform::CameraConfiner>();
        zoom_ = &object.AddComponent<ZoomInZoomOut>();
        zoom_->mainCamera = camera_;
        zoom_->VirtualCamera = rig_;
        zoom_->smallBound = small_;
        zoom_->bigBound = big_;
        zoom_->defaultScale = 5;
    }

    // The shape is switched off and serves only as an outline; the view is confined to it all the
    // same.
    platform::PolygonCollider2D& Bounds(const char* name, std::vector<Vec2> points) {
        auto& shape = engine().CreateObject(name).AddComponent<platform::PolygonCollider2D>();
        shape.points = std::move(points);
        shape.SetEnabled(false);
        return shape;
    }

    // Replaces the size from the constructor, and does so before the frame runs so that the
    // controller begins with it.
    void Start(float size = 5) {
        zoom_->defaultScale = size;
        Frames(1);
    }
    void UseTouches() { engine().device().platform = platform::PlatformKind::Android; }
    platform::Input& input() { return *engine().Module<platform::Input>(); }
    // Gives each touch event a frame of its own, so that the controller meets the phases one after
    // another.
    void Touch(int finger, platform::TouchPhase phase, Vec2 at) {
        input().InjectTouch(finger, phase, at);
        Frames(1);
    }
    Vec2 View() const { return camera_->transform().position().xy(); }
    float Size() const { return camera_->orthographicSize(); }

    platform::PolygonCollider2D* small_;
    platform::PolygonCollider2D* big_;
    platform::VirtualCamera* rig_;
    ZoomInZoomOut* zoom_;
};

TEST_F(ZoomInZoomOutTest, AMouseDragCarriesTheContentWithThePointerAndMarksTheDragUntilRelease) {
    Start();
    driver().Press(Middle);
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);
    // 192 pixels are one unit at size 5. The view moves against the pointer, to x = -1, and that
    // makes the content go along with it.
    driver().MoveTo(Middle + Vec2{192, 0});
    EXPECT_EQ(View(), (Vec2{-1, 0}));
    EXPECT_TRUE(ZoomInZoomOut::IsCameraMoved);
    driver().MoveTo(Middle + Vec2{192, -384});
    EXPECT_EQ(View(), (Vec2{-1, 2}));
    // The world point first pressed is still under the pointer.
    EXPECT_EQ(camera_->ScreenToWorldPoint({Middle + Vec2{192, -384}, 10}).xy(), (Vec2{0, 0}));
    driver().Release(Middle + Vec2{192, -384});
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);
    EXPECT_EQ(View(), (Vec2{-1, 2}));
}

TEST_F(ZoomInZoomOutTest, APressWithoutMovementMovesNothing) {
    Start();
    driver().Tap(Middle);
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);
    EXPECT_EQ(View(), (Vec2{0, 0}));
}

TEST_F(ZoomInZoomOutTest, ADragStopsAtTheBoundsAndTheBigBoundsLetTheViewFurther) {
    Start();
    zoom_->SetSmallFOV();
    // The view reaches 5 units above its middle, so under a top edge at 12 the middle can rise
    // only to 7, however far the drag goes.
    driver().Drag(Middle, Middle - Vec2{0, 192 * 20}, 4);  // 20 units up
    EXPECT_FLOAT_EQ(View().y, 12 - 5);
    zoom_->SetBigFOV();
    driver().Drag(Middle, Middle - Vec2{0, 192 * 20}, 4);
    // From 7 a further 20 units lead to about 27, well below the limit of 35; the check leaves one
    // unit of play.
    EXPECT_GT(View().y, 7 + 19);
    EXPECT_LE(View().y, 40 - 5);
    zoom_->SetSmallFOV();
    // No frame runs between the switch and this check, so SetSmallFOV itself must pull the view
    // back.
    EXPECT_FLOAT_EQ(View().y, 7) << "switching back confines the view at once";
}

TEST_F(ZoomInZoomOutTest, WithoutPlayerStateTheViewKeepsToTheSmallBounds) {
    Start();
    // Neither SetSmallFOV nor SetBigFOV is called here, so the small shape must come from the
    // start itself.
    EXPECT_EQ(rig_->gameObject().GetComponent<platform::CameraConfiner>()->boundingShape(), small_);
}

// One gesture and the size it must end at. Empty scrolls or an empty pinch mean that this kind of
// input is left out; the pinch cases also set touches.
struct ZoomCase {
    const char* name;
    float startSize;
    bool touches;
    std::vector<float> scrolls;                // one frame each
    std::optional<std::pair<float, float>> pinch;  // start and end distance of the fingers
    float size;
};

// GoogleTest finds this overload through the namespace of the case type and prints the name in
// place of raw bytes.
void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

class ZoomTest : public ZoomInZoomOutTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, ZoomStaysBetweenTheClosestAndTheFarthestSize) {
    const ZoomCase& c = GetParam();
    if (c.touches) UseTouches();
    // The start size may lie outside the zoom range, as 18 does; the first gesture brings it
    // inside.
    Start(c.startSize);
    for (float scroll : c.scrolls) {
        input().InjectScroll(scroll);
        Frames(1);
    }
    if (c.pinch) driver().Pinch(Middle, c.pinch->first, c.pinch->second, 4);
    EXPECT_NEAR(Size(), c.size, 1e-4f);
    EXPECT_EQ(View(), (Vec2{0, 0})) << "zooming never pans";
}

// A scroll step is worth 0.6 and a pixel of finger distance 0.03, and the result is held between 8
// and 14.5. From 10 one step up gives 9.4; fingers spread from 100 to 200 pixels take 3 off 12.
// From 18 one step up would give 17.4 and so ends at 14.5. The last argument makes test names from
// the case names, which must therefore be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ZoomTest,
    ::testing::Values(ZoomCase{"OneScrollUpZoomsInBySixTenths", 10, false, {1}, {}, 9.4f},
                      ZoomCase{"ScrollingDownZoomsOut", 10, false, {-1, -1}, {}, 11.2f},
                      ZoomCase{"TheFirstScrollSnapsTheStartSizeIntoRange", 18, false, {1}, {}, 14.5f},
                      ZoomCase{"ScrollingInStopsAtTheClosestSize", 8.3f, false, {1, 1, 1}, {}, 8},
                      ZoomCase{"ScrollingOutStopsAtTheFarthestSize", 14, false, {-5}, {}, 14.5f},
                      ZoomCase{"SpreadingTwoFingersAHundredPixelsZoomsInByThree", 12, true, {}, {{100, 200}}, 9},
                      ZoomCase{"PinchingCloserZoomsOut", 9, true, {}, {{300, 200}}, 12},
                      ZoomCase{"SpreadingAtTheClosestSizeStaysThere", 8, true, {}, {{100, 400}}, 8},
                      ZoomCase{"TheFirstPinchFromTheStartSizeGivesAtMostTheFarthest", 18, true, {}, {{200, 180}}, 14.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The sideways travel of one finger in pixels, and whether it must raise the drag flag.
struct TouchDragCase {
    const char* name;
    float pixels;
    bool moved;
};

void PrintTo(const TouchDragCase& c, std::ostream* out) { *out << c.name; }

class TouchDragTest : public ZoomInZoomOutTest, public ::testing::WithParamInterface<TouchDragCase> {};

TEST_P(TouchDragTest, ATouchCountsAsADragOnlyBeyondHalfAPixel) {
    UseTouches();
    Start();
    driver().Press(Middle, platform::PointerKind::Touch);
    driver().MoveTo(Middle + Vec2{GetParam().pixels, 0}, platform::PointerKind::Touch);
    EXPECT_EQ(ZoomInZoomOut::IsCameraMoved, GetParam().moved);
    // The view follows the finger even below the threshold: 0.4 pixels move it by about 0.002
    // units while the flag stays down.
    EXPECT_NEAR(View().x, -GetParam().pixels / 192, 1e-5f);
    driver().Release(Middle + Vec2{GetParam().pixels, 0}, platform::PointerKind::Touch);
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved) << "cleared at the end of the frame the touch ended in";
}

INSTANTIATE_TEST_SUITE_P(Distances, TouchDragTest,
                         ::testing::Values(TouchDragCase{"FourTenthsOfAPixel", 0.4f, false},
                                           TouchDragCase{"TenPixels", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoomInZoomOutTest, ASecondFingerEndsTheDragUntilEveryFingerIsLifted) {
    UseTouches();
    Start();
    using Phase = platform::TouchPhase;
    Touch(0, Phase::Began, Middle);
    Touch(0, Phase::Moved, Middle + Vec2{192, 0});
    EXPECT_FLOAT_EQ(View().x, -1);
    // The second finger comes and goes while the first stays on the screen. One finger is then
    // left, and it must not take up the drag again.
    Touch(1, Phase::Began, Middle + Vec2{0, 300});
    Touch(1, Phase::Ended, Middle + Vec2{0, 300});
    Frames(1);
    Touch(0, Phase::Moved, Middle + Vec2{384, 0});
    EXPECT_FLOAT_EQ(View().x, -1) << "lifting one of two fingers does not resume the drag";
    Touch(0, Phase::Ended, Middle + Vec2{384, 0});
    Frames(1);
    // The new drag is measured from its own starting point. The 192 pixels the finger travelled
    // while panning was off are not made up for, so -1 becomes -2.
    Touch(0, Phase::Began, Middle);
    Touch(0, Phase::Moved, Middle + Vec2{192, 0});
    EXPECT_FLOAT_EQ(View().x, -2) << "after every finger was lifted a drag pans again";
}

TEST_F(ZoomInZoomOutTest, AFocusFlightTakesASecondAndNoInputMovesTheViewMeanwhile) {
    Start();
    auto& target = engine().CreateObject("Target");
    target.transform().localPosition = {6, 4, 0};
    int arrived = 0;
    zoom_->FocuseTransform(&target.transform(), [&] { ++arrived; });
    Frames(30);
    // Starts 30 frames into the flight and takes 7 more: a press, five moves and a release. The
    // scroll below adds one, which makes 38.
    driver().Drag(Middle, Middle + Vec2{300, 300}, 5);
    input().InjectScroll(3);
    Frames(1);
    EXPECT_TRUE(zoom_->Focusing());
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);
    // A scroll that got through would show here, because 5 lies outside the zoom range and would
    // be pulled up to 8.
    EXPECT_EQ(Size(), 5);
    EXPECT_EQ(arrived, 0);
    // Runs on to frame 61, one past a second of 60 frames, so the flight has just ended.
    Frames(61 - 38);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(zoom_->Focusing());
    EXPECT_EQ(View(), (Vec2{6, 4}));
    // The target lies at z = 0, but the flight takes over only x and y.
    EXPECT_EQ(rig_->transform().position().z, -10);

    driver().Drag(Middle, Middle + Vec2{192, 0}, 2);
    EXPECT_FLOAT_EQ(View().x, 5) << "input is back after the flight";
    EXPECT_EQ(arrived, 1);
}

TEST_F(ZoomInZoomOutTest, ANewFlightEndsTheOneUnderWayAndKeepsInputOffUntilItArrives) {
    Start();
    auto& first = engine().CreateObject("First");
    first.transform().localPosition = {6, 4, 0};
    auto& second = engine().CreateObject("Second");
    second.transform().localPosition = {-6, -4, 0};
    std::vector<std::string> arrivals;
    zoom_->FocuseTransform(&first.transform(), [&] { arrivals.push_back("first"); });
    Frames(30);
    zoom_->FocuseTransform(&second.transform(), [&] { arrivals.push_back("second"); });
    // The second flight runs the first one's action at once, although its target was not reached,
    // so whoever waits for that action is not left waiting.
    EXPECT_EQ(arrivals, std::vector<std::string>{"first"});
    driver().Drag(Middle, Middle + Vec2{192, 0}, 1);
    // The drag took 3 frames, so this ends at frame 59 of the second flight. The first had about
    // 30 frames left when it was replaced and would be over by now. Two more frames bring the
    // arrival.
    Frames(56);
    EXPECT_TRUE(zoom_->Focusing()) << "the first flight's end gives no input back";
    Frames(2);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(zoom_->Focusing());
    EXPECT_EQ(View(), (Vec2{-6, -4})) << "the drag during the flight moved nothing";
}

TEST_F(ZoomInZoomOutTest, AFocusOnNothingRunsItsActionAndLeavesInputFree) {
    Start();
    int arrived = 0;
    // Without a target there is no flight, and the action runs inside the call, before any frame.
    zoom_->FocuseTransform(nullptr, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(zoom_->Focusing());
    driver().Drag(Middle, Middle + Vec2{192, 0}, 1);
    EXPECT_FLOAT_EQ(View().x, -1);
}

TEST_F(ZoomInZoomOutTest, APlatformFocusZoomsToTheFocusSizeAndAResetGoesBackToTheStart) {
    Start(10);
    auto& target = engine().CreateObject("Target");
    target.transform().localPosition = {3, -2, 0};
    zoom_->FocusTarget = &target;
    // 7 is below the 8 at which zoom gestures stop, so a focus size is not held to their range.
    zoom_->focusViewSize = 7;
    zoom_->TestFocus();
    EXPECT_TRUE(zoom_->Focusing());
    // This kind of flight is over within 31 frames, about half the time of FocuseTransform.
    Frames(31);
    EXPECT_FALSE(zoom_->Focusing());
    EXPECT_EQ(View(), (Vec2{3, -2}));
    EXPECT_FLOAT_EQ(Size(), 7);
    // The way back takes frames too, but it does not count as focusing. It ends at the position
    // and size the camera had at the start.
    zoom_->ResetCam();
    EXPECT_FALSE(zoom_->Focusing());
    Frames(31);
    EXPECT_EQ(View(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(Size(), 10);
}

}  // namespace
