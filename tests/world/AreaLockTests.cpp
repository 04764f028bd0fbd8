/*
 * Checks the locks on the back yard and the perfume centre: how they look, which camera bounds
 * apply and what a tap on them does. Each test starts a salon with chosen saved flags, then reads
 * the locks by their scene paths, the bounds from the camera's confiner, and windows and toasts
 * from the interface. The locks depend on one another, since the perfume centre's lock answers a
 * tap according to the state of the back yard. Start has to run before any other helper that uses
 * world_, which is null until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/Collider2D.h"
#include "platform/input/InputDriver.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/SalonWorld.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "world/BackYardLock.h"
#include "world/XiangShuiLock.h"
#include "world/ZoomInZoomOut.h"

using namespace Vexel;

namespace {

class AreaLockTest : public ::testing::Test {
protected:
    // The keys are the saved state the salon wakes up with; with none given, both areas begin
    // locked. Flags are written as the string "True", not as a JSON boolean.
    void Start(nlohmann::json keys = nlohmann::json::object()) {
        world_ = std::make_unique<testsupport::SalonWorld>(std::move(keys));
        world_->Start();
        world_->StopSpawning();
    }

    BackYardLock& backYard() { return world_->Get<BackYardLock>("v2_backyard/backyardLock"); }
    XiangShuiLock& perfumeCentre() { return world_->Get<XiangShuiLock>("v3_infrastructure/xiangshuizhongxinLock"); }
    // The shape the confiner is using now. Tests compare its address with Bound("Small") or
    // Bound("Big"), so they check which collider object is set, not its outline.
    platform::PolygonCollider2D* Bounds() {
        return world_->Get<platform::CameraConfiner>("CM vcam").boundingShape();
    }
    platform::PolygonCollider2D* Bound(const std::string& name) {
        return &world_->Get<platform::PolygonCollider2D>("CameraBounds/" + name);
    }
    std::vector<std::string> OpenWindows() { return UIManagers::Instance()->OpenWindowNames(); }
    std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        // Toasts are the canvas children named "Tips". Those no longer alive may still be listed
        // and are left out, so the result holds just what is on screen.
        for (auto& child : world_->engine().FindByName("Canvas")->children()) {
            if (!child->IsAlive() || child->name() != "Tips") continue;
            shown.push_back(child->transform().Find("Text")->gameObject().GetComponent<platform::Text>()->text);
        }
        return shown;
    }

    std::unique_ptr<testsupport::SalonWorld> world_;
};

// Whether a lock shows its locked look: the cover, the decoration and the hint.
bool ShowsLockedLook(AreaLock& lock) {
    // True only with all three parts on. A false result therefore proves that at least one is off,
    // not that the whole look is gone; tests that need more check the parts one by one.
    return lock.sp->enabled() && lock.spineDeco->activeSelf() && lock.TipsPanel->activeSelf();
}

TEST_F(AreaLockTest, AFreshSalonShowsBothLocksAndKeepsTheViewToTheSmallBounds) {
    Start();
    EXPECT_TRUE(backYard().isLocked);
    EXPECT_TRUE(ShowsLockedLook(backYard()));
    // CanUnlock is a callable member: read as a bool it tells whether an opener is set, and
    // calling it with true opens the lock, as a later test does.
    EXPECT_TRUE(backYard().CanUnlock);
    EXPECT_TRUE(perfumeCentre().isLocked);
    EXPECT_TRUE(ShowsLockedLook(perfumeCentre()));
    EXPECT_TRUE(perfumeCentre().fence->enabled());
    EXPECT_EQ(Bounds(), Bound("Small"));
    // Lets some frames pass so that the hint has been placed before its position is compared.
    world_->Run(0.1);
    const platform::Vec3 hint = backYard().TipsPanel->transform().position();
    EXPECT_EQ(hint, backYard().transform().position() + backYard().offSet) << "the hint floats at the lock";
}

TEST_F(AreaLockTest, AnOpenBackYardKeepsTheBigBoundsWhileThePerfumeCentreBehindItIsStillLocked) {
    // Only the back yard's flag is saved, which leaves one lock open and the other shut in the
    // same start.
    Start({{"TherapeuticCentre", "True"}});
    EXPECT_FALSE(backYard().isLocked);
    EXPECT_FALSE(backYard().sp->enabled());
    EXPECT_FALSE(backYard().TipsPanel->activeSelf());
    EXPECT_FALSE(backYard().CanUnlock) << "a lock that starts open needs no opener";
    EXPECT_TRUE(perfumeCentre().isLocked);
    EXPECT_EQ(Bounds(), Bound("Big")) << "the perfume centre's lock starts last and must not shut the paid yard out";
}

TEST_F(AreaLockTest, BothAreasOpenFromTheirSavedFlags) {
    Start({{"TherapeuticCentre", "True"}, {"PerfumeResearchCentre", "True"}});
    EXPECT_FALSE(backYard().isLocked);
    EXPECT_FALSE(perfumeCentre().isLocked);
    EXPECT_FALSE(perfumeCentre().fence->enabled());
    EXPECT_FALSE(perfumeCentre().spineDeco->activeSelf());
    EXPECT_EQ(Bounds(), Bound("Big"));
}

TEST_F(AreaLockTest, OpeningTheBackYardWidensTheViewAtOnce) {
    Start();
    world_->beans().SetUnlockTherapeuticCentre(true);
    // The saved flag is already set at this point, yet the lock stays shut: it is the opener
    // called with true that changes the lock and the bounds in the running salon.
    backYard().CanUnlock(false);
    EXPECT_TRUE(backYard().isLocked) << "false opens nothing";
    backYard().CanUnlock(true);
    EXPECT_FALSE(backYard().isLocked);
    EXPECT_FALSE(ShowsLockedLook(backYard()));
    EXPECT_EQ(Bounds(), Bound("Big"));
}

TEST_F(AreaLockTest, ATapOnTheBackYardLockOpensItsWindowWithTheLock) {
    Start();
    // Begins after the start, so the message looked for below comes from the tap.
    platform::LogCapture log;
    // Calls the release handler directly, with no screen position or hit test involved; the test
    // that taps through a window covers that path.
    backYard().OnColliderRelease();
    world_->Run(0.5);
    EXPECT_TRUE(log.Contains("mousedown on backyardlock"));
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"NewFuncPanel"});
}

TEST_F(AreaLockTest, ThePerfumeCentreLockOnlySaysSoWhileTheBackYardIsLocked) {
    Start();
    perfumeCentre().OnColliderRelease();
    world_->Run(0.1);
    EXPECT_TRUE(OpenWindows().empty());
    // The refusal appears as a toast and no window opens; with the back yard open the next test
    // expects the reverse.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Unlock the therapy centre first"});
}

TEST_F(AreaLockTest, ThePerfumeCentreLockOpensItsWindowOnceTheBackYardIsOpen) {
    Start({{"TherapeuticCentre", "True"}});
    perfumeCentre().OnColliderRelease();
    world_->Run(0.5);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"NewFuncPanel_2"});
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(AreaLockTest, ATapOnTheLockThroughAnOpenWindowDoesNothing) {
    Start();
    // Zoom and focus bring the lock into view, and 1.1 seconds let the camera come to rest. A
    // screen point taken during the move would no longer lie on the lock when tapped.
    world_->Get<platform::VirtualCamera>("CM vcam").SetOrthographicSize(8);
    ZoomInZoomOut::Instance()->FocuseTransform(&backYard().transform(), nullptr);
    world_->Run(1.1);
    platform::Camera& camera = *platform::Camera::Main(world_->engine());
    const platform::Vec2 lock = camera.WorldToScreenPoint(backYard().transform().position()).xy();
    // The driver advances the world through this callback, so frames run as part of the input it
    // plays.
    platform::InputDriver driver(world_->engine(), [this] { world_->Step(); });
    UIManagers::Instance()->ShowWindow("", "SettingPanel");
    world_->Run(0.5);
    // The same point is tapped twice, first with the window in front and then without it. The
    // second tap opening the lock's window shows that the first one was aimed at the lock and was
    // stopped by the window.
    driver.Tap(lock);
    world_->Run(0.5);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"SettingPanel"});
    world_->Get<Windows>("Canvas/SettingPanel").HideWindow("SettingPanel");
    // Gives the settings window time to finish closing, so that it neither catches the tap nor
    // counts among the open windows.
    world_->Run(0.5);
    driver.Tap(lock);
    world_->Run(0.5);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"NewFuncPanel"}) << "the same tap with no window in front";
}

TEST_F(AreaLockTest, AnOpenAreasLockTakesNoTaps) {
    Start({{"TherapeuticCentre", "True"}, {"PerfumeResearchCentre", "True"}});
    // With the collider off, a press at that spot is not caught by the lock.
    EXPECT_FALSE(backYard().gameObject().GetComponent<platform::Collider2D>()->enabled())
        << "presses reach the area's buildings";
    EXPECT_FALSE(perfumeCentre().gameObject().GetComponent<platform::Collider2D>()->enabled());
    // Goes round the disabled collider to check that the handlers themselves also do nothing once
    // the areas are open.
    backYard().OnColliderRelease();
    perfumeCentre().OnColliderRelease();
    world_->Run(0.5);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
