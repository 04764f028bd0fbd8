/*
 * Plays mouse input through the engine to check how dragging, tapping and zooming the salon view
 * share one pointer. The driver steps the world as it acts, so presses and moves pass through the
 * normal frame loop. Drag and tap are told apart by the shared flag IsCameraMoved: a drag sets it,
 * the release clears it, and the tests read the log to see whether a tap reached the chair.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderTaps.h"
#include "salon/Service.h"
#include "support/SalonWorld.h"
#include "ui/GuideManager.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "world/DummyService.h"
#include "world/ZoomInZoomOut.h"

using namespace Vexel;
using platform::Vec2;

namespace {

// The salon with the mouse of the desktop program, played through the engine's input.
class SalonCameraTest : public ::testing::Test {
protected:
    explicit SalonCameraTest(nlohmann::json keys = nlohmann::json::object()) : world_(std::move(keys)) {
        world_.Start();
        // Without arrivals no new guest can walk in front of the placeholder and take the press.
        world_.StopSpawning();
        driver_ = std::make_unique<platform::InputDriver>(world_.engine(), [this] { world_.Step(); });
    }

    platform::Camera& camera() { return *platform::Camera::Main(world_.engine()); }
    Vec2 View() { return camera().transform().position().xy(); }
    // The screen point of the chair placeholder, checked to be what a press there would hit.
    Vec2 Placeholder() {
        DummyService& placeholder = *world_.Get<Service>("Barber/Chair400").dummy;
        const Vec2 at = camera().WorldToScreenPoint(placeholder.transform().position()).xy();
        platform::Collider2D* hit = platform::ColliderTaps::Of(world_.engine()).TopMostAt(at);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; a wrong
        // hit is reported and the test goes on.
        EXPECT_TRUE(hit && &hit->gameObject() == &placeholder.gameObject());
        return at;
    }

    testsupport::SalonWorld world_;
    // Declared after the world because it works on the world's engine, and so destroyed before it.
    std::unique_ptr<platform::InputDriver> driver_;
};

TEST_F(SalonCameraTest, TheReleaseThatEndsADragOnAPlaceholderTapsNothingButATapThereDoes) {
    const Vec2 start = View();
    const Vec2 at = Placeholder();
    platform::LogCapture log;
    driver_->Press(at);
    driver_->MoveTo(at + Vec2{120, 0});
    EXPECT_TRUE(ZoomInZoomOut::IsCameraMoved);
    // The salon moves with the pointer, so the camera itself goes the opposite way and its x
    // falls.
    EXPECT_LT(View().x, start.x) << "the view followed the pointer to the right";
    driver_->Release(at + Vec2{120, 0});
    EXPECT_FALSE(log.Contains("Clicked service:400"));
    // If the flag outlived the release, the tap below would be taken for the end of a drag.
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);

    // The point is worked out anew, since the drag has moved the view and the chair is now
    // elsewhere on the screen.
    driver_->Tap(Placeholder());
    EXPECT_TRUE(log.Contains("Clicked service:400"));
}

TEST_F(SalonCameraTest, ADragReleasedOverAWindowDoesNotSwallowTheNextTap) {
    const Vec2 at = Placeholder();
    platform::LogCapture log;
    driver_->Press(at);
    driver_->MoveTo(at + Vec2{120, 0});
    // The window opens in the middle of the drag, so the release never reaches the salon and the
    // flag has to be cleared another way.
    UIManagers::Instance()->ShowWindow("", "SettingPanel");
    world_.Run(0.5);
    driver_->Release(at + Vec2{120, 0});  // on the window's shield
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved);
    world_.Get<Windows>("Canvas/SettingPanel").HideWindow("SettingPanel");
    world_.Run(0.5);
    driver_->Tap(Placeholder());
    EXPECT_TRUE(log.Contains("Clicked service:400"));
}

TEST_F(SalonCameraTest, TheWheelZoomsWithinTheGestureRangeAndTheViewStaysInTheSalon) {
    platform::Input& input = *world_.engine().Module<platform::Input>();
    input.InjectMouseMove({540, 960});
    input.InjectScroll(-3);
    // Injected input is handled in the next step, hence one step after each scroll.
    world_.Step();
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 14.5f);
    // Twenty notches are more than the range needs, so the size must stop at its lower end of 8.
    for (int i = 0; i < 20; ++i) {
        input.InjectScroll(1);
        world_.Step();
    }
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 8);
    for (int i = 0; i < 3; ++i) driver_->Drag({540, 1300}, {540, 500}, 8);
    // The size is half the height of the view: with the edge at y 20 and size 8, the centre can
    // rise no further than 12.
    EXPECT_FLOAT_EQ(View().y, 20 - 8) << "a drag stops at the edge of the back yard while it is locked";
}

class TutorialCameraTest : public SalonCameraTest {
protected:
    TutorialCameraTest() : SalonCameraTest(nlohmann::json{{"GUIDE", 0}}) {}
};

TEST_F(TutorialCameraTest, DuringTheTutorialADragMovesNothingButTheWheelStillZooms) {
    // Between two steps (the guest walking, the coin falling) the overlay is away, so the
    // pointer is over the salon itself.
    GuideManager::Instance()->StopGuide();
    const Vec2 start = View();
    driver_->Press({540, 900});
    driver_->MoveTo({700, 600});
    EXPECT_EQ(View(), start);
    EXPECT_FALSE(ZoomInZoomOut::IsCameraMoved) << "a drag that moves nothing leaves taps alone";
    driver_->Release({700, 600});
    world_.engine().Module<platform::Input>()->InjectScroll(1);
    world_.Step();
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 14.4f);
}

}  // namespace
