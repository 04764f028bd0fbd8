/*
 * Plays the one-off dialogs in a running salon, with the tutorial overlay replaced by a recorder.
 * Tests raise a notification or change a decoration's level, then compare the overlay calls as one
 * string. Take empties the record, so each expectation covers only what happened since the
 * previous one. Tap runs the action stored by the latest dialog, which moves a chain of dialogs
 * on, while world_.Run lets time pass for the camera flight.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/GameEvents.h"
#include "core/links/TutorialLink.h"
#include "core/links/WindowsLink.h"
#include "platform/GameObject.h"
#include "platform/camera/Camera.h"
#include "platform/physics/BoxCollider2D.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "ui/MenuPanel.h"
#include "ui/UIManagers.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {
namespace {

using Calls = std::vector<std::string>;

// %g drops trailing zeros, so 4.0 becomes "4" and expected strings can be written by hand.
// Positions computed in a test go through the same function, which keeps both sides rounded alike.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The tutorial overlay as the dialogs use it: it writes down each call and keeps the last tap
// action; its highlight is an object of its own named "Mask".
class RecordingOverlay : public TutorialLink {
public:
    // The engine owns the mask object; the overlay keeps a plain pointer, so the engine has to
    // outlive it.
    explicit RecordingOverlay(platform::Engine& engine) : mask(&engine.CreateObject("Mask")) {}

    Calls calls;
    // Empty when the latest dialog takes no tap. Each new dialog overwrites it.
    std::function<void()> tap;
    platform::GameObject* mask;

    // Taps the dialog shown last.
    void Tap() {
        // ASSERT returns from Tap on failure, so an empty function is never called.
        ASSERT_TRUE(tap) << "the dialog takes no tap";
        // The action is taken out before it runs, because running it may show the next dialog and
        // store a new action in tap. Clearing afterwards would lose that one.
        auto action = std::exchange(tap, nullptr);
        action();
    }

    void HideDialog() override { calls.push_back("hide dialog"); }
    // Returns the recorder's own object, so a dialog pointed at the highlight is recorded as being
    // "on Mask".
    platform::GameObject* HighlightWorldPoint(platform::Vec3 world) override {
        calls.push_back("mask at " + Number(world.x) + " " + Number(world.y));
        return mask;
    }
    void SetHighlightSize(platform::Vec2 size) override {
        calls.push_back("mask size " + Number(size.x) + " " + Number(size.y));
    }
    void ShowDialog(const std::string& key, int position, std::shared_ptr<const platform::Sprite> head,
                    std::function<void()> onTap) override {
        calls.push_back("dialog " + key + " " + std::to_string(position) + (head ? " head" : ""));
        tap = std::move(onTap);
    }
    // The key is written in quotes here and without them in ShowDialog, so a record tells which of
    // the two calls was made. A null target is written as "nothing".
    void ShowDialogOn(platform::GameObject* target, const std::string& key, int position, FingerStyle finger,
                      bool showBox, std::function<void()> onTap) override {
        calls.push_back("dialog '" + key + "' " + std::to_string(position) + " on " +
                        (target ? target->name() : "nothing") + (finger == FingerStyle::Down ? " down" : " normal") +
                        (showBox ? "" : " no box"));
        tap = std::move(onTap);
    }
    // Joins the calls with "; " in the order they came and clears them. Two calls read like "mask
    // size 2 3; mask at 4 -2", and no calls give an empty string.
    std::string Take() {
        std::string all;
        for (const std::string& call : calls) all += (all.empty() ? "" : "; ") + call;
        calls.clear();
        return all;
    }
};

class OneOffDialogsInTheSalon : public ::testing::Test {
protected:
    // The world starts first, because the overlay needs its engine and the scope needs the
    // overlay. The keys are handed to the world before Start, so a derived fixture can choose the
    // saved state the game begins with.
    explicit OneOffDialogsInTheSalon(nlohmann::json keys = nlohmann::json::object()) : world_(std::move(keys)) {
        world_.Start();
        world_.StopSpawning();
        overlay_ = std::make_unique<RecordingOverlay>(world_.engine());
        scope_ = std::make_unique<TutorialLink::Scoped>(*overlay_);
    }

    platform::GameObject& Building(const std::string& root, const std::string& name, platform::Vec2 area) {
        platform::GameObject* parent = world_.engine().FindPath(root);
        // This can't be an ASSERT, which is allowed only in functions returning void.
        EXPECT_NE(parent, nullptr) << root;
        platform::GameObject& building = world_.engine().CreateObject(name, parent);
        // A fixed place, so tests that highlight this building expect "mask at 4 -2".
        building.transform().SetPosition({4, -2, 0});
        building.AddComponent<platform::BoxCollider2D>().size = area;
        return building;
    }
    // Passes through level 0 first, so the step to 1 is a first unlock whatever level the group
    // had before.
    void Unlock(int32_t group) {
        world_.beans().SetAdornLv(group, 0);
        world_.beans().SetAdornLv(group, 1);
    }
    bool CameraFlying() { return ZoomInZoomOut::Instance()->Focusing(); }

    // Members are destroyed in reverse order: the scope goes before the overlay it refers to, and
    // the overlay before the world that holds its mask. Keep this order.
    testsupport::SalonWorld world_;
    std::unique_ptr<RecordingOverlay> overlay_;
    std::unique_ptr<TutorialLink::Scoped> scope_;
};

// The introduction has two stages. At the notification the seen flag is cleared, the camera sets
// off and the highlight gets its size; the dialog comes only when the camera arrives. A second
// notification during the flight must add nothing.
TEST_F(OneOffDialogsInTheSalon, AFirstSightingFliesToTheGuestAndPointsAtItOnce) {
    Tourist& guest = world_.NewGuest(100, {1, 0});
    // An open window gives the introduction something to close; the check near the end expects no
    // window left.
    WindowsLink::Get().ShowWindow("", "SettingPanel", {});
    world_.Run(0.5);
    ASSERT_FALSE(UIManagers::Instance()->OpenWindowNames().empty());

    const auto sighted = [&] {
        // A std::any gives its value back only as the exact type stored, so the Tourist is passed
        // as an AbstractGuest pointer.
        GameEvents::Notification(Notify::Thief, NotifyBody("thief", static_cast<AbstractGuest*>(&guest)));
    };
    sighted();
    EXPECT_FALSE(world_.beans().GetCustomerGuideFirst(100));
    EXPECT_TRUE(CameraFlying());
    EXPECT_EQ(overlay_->Take(), "mask size 92 152") << "no dialog before the camera arrives";
    sighted();
    EXPECT_EQ(overlay_->Take(), "") << "a second start";

    world_.Run(1.05);
    EXPECT_FALSE(CameraFlying());
    // Read after the flight, so the expected point follows the guest if it has moved. The
    // highlight sits 0.8 above that position.
    const platform::Vec3 at = guest.transform().position();
    EXPECT_EQ(overlay_->Take(),
              "mask at " + Number(at.x) + " " + Number(at.y + 0.8f) + "; dialog 'key_guid_101' 0 on Mask down");
    EXPECT_FALSE(overlay_->tap) << "only the guest's own tap ends it";
    EXPECT_TRUE(UIManagers::Instance()->OpenWindowNames().empty());
    EXPECT_FALSE(world_.beans().GetCustomerGuideFirst(100));
}

// Once the guest is destroyed there is nothing to point at, so no dialog appears and the flag must
// end up true again. Otherwise the group would lose its introduction for good.
TEST_F(OneOffDialogsInTheSalon, AGuestGoneBeforeTheCameraArrivesKeepsItsIntroductionForTheNext) {
    Tourist& guest = world_.NewGuest(100, {1, 0});
    GameEvents::Notification(Notify::Rich, NotifyBody("rich", static_cast<AbstractGuest*>(&guest)));
    world_.engine().Destroy(guest.gameObject());
    world_.Run(1.05);
    EXPECT_EQ(overlay_->Take(), "mask size 92 152");
    EXPECT_TRUE(world_.beans().GetCustomerGuideFirst(100));
}

// No building is created here, so a missing scene object must end the introduction quietly for all
// three groups.
TEST_F(OneOffDialogsInTheSalon, DecorationsOfFeaturesStillToComeShowNothingUntilTheirObjectExists) {
    for (int32_t group : {2500, 2700, 4000}) {
        Unlock(group);
        EXPECT_EQ(overlay_->Take(), "") << group;
        // Puts the group back to unbuilt, so the next one is checked without it.
        world_.beans().SetAdornLv(group, 0);
    }
}

TEST_F(OneOffDialogsInTheSalon, TheWishingPoolIsShownOnceItsDecorationIsBuilt) {
    Building("v2_backyard", "xuYuanChi_Server", {2, 3});
    Unlock(2500);
    EXPECT_TRUE(CameraFlying());
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_108 0") << "the dialog comes while the camera flies";
    // The second dialog and its highlight follow the tap. The mask takes the collider's size, 2 by
    // 3, and the building's position.
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "mask size 2 3; mask at 4 -2; dialog 'key_guid_109' 0 on Mask normal");
}

TEST_F(OneOffDialogsInTheSalon, OnlyTheFirstProductionMachineIsIntroduced) {
    Building("v2_backyard", "shengFaYe_2700_Server", {1, 1});
    // Both machines have their objects, so the silence after the second unlock can't come from a
    // missing building.
    Building("v2_backyard", "jiaFaZhiZao_2800_Server", {1, 1});
    Unlock(2700);
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_110 2");
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "mask size 1 1; mask at 4 -2; dialog 'key_guid_111' 2 on Mask normal");
    Unlock(2800);
    EXPECT_EQ(overlay_->Take(), "") << "2700 is built already";
}

// The server object and the stand differ in size and place on purpose. The highlight must use the
// stand: 3 by 6 divided by three is 1 by 2, at -1 2. Using the server would give 3 by 3 at 4 -2.
TEST_F(OneOffDialogsInTheSalon, TheLuckyBagStandTakesThreeDialogsAndAThirdOfItsArea) {
    platform::GameObject& server = Building("v3_infrastructure", "FudaiServer", {9, 9});
    platform::GameObject& stand = world_.engine().CreateObject("FuDaiService", &server);
    stand.transform().SetPosition({-1, 2, 0});
    stand.AddComponent<platform::BoxCollider2D>().size = {3, 6};
    Unlock(4000);
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_112 2");
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_113 2");
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "mask size 1 2; mask at -1 2; dialog 'key_guid_114' 2 on Mask normal");
}

TEST_F(OneOffDialogsInTheSalon, TheFirstChairRevealsTheMainQuestButton) {
    MenuPanel& hud = *MenuPanel::Instance();
    // Hidden beforehand, so its return can be put down to the tap; it must still be hidden while
    // the dialog is open.
    hud.mainTask->SetActive(false);
    Unlock(200);
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_106 1");
    EXPECT_FALSE(hud.mainTask->activeSelf());
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "hide dialog");
    EXPECT_TRUE(hud.mainTask->activeSelf());
}

TEST_F(OneOffDialogsInTheSalon, ThePromotionDecorationEndsOnTheFingerAtThePromotionButton) {
    Unlock(300);
    EXPECT_EQ(overlay_->Take(), "dialog key_guid_107 1");
    overlay_->Tap();
    EXPECT_EQ(overlay_->Take(), "dialog '' 1 on Advertise normal no box");
    // The finger is the end of the chain: it leaves no tap action behind.
    EXPECT_FALSE(overlay_->tap);
}

TEST_F(OneOffDialogsInTheSalon, TheSettingsDecorationBadgesTheSettingsForGood) {
    MenuPanel& hud = *MenuPanel::Instance();
    hud.settingRed->SetActive(false);
    Unlock(800);
    EXPECT_TRUE(hud.settingRed->activeSelf());
    // The badge is also written to the preferences, as the text "True", and that is what lets it
    // outlast the session.
    EXPECT_EQ(world_.engine().preferences()->GetString("SettingRedDotShow"), "True");
    EXPECT_EQ(overlay_->Take(), "");
}

class JunkTutorialInTheSalon : public OneOffDialogsInTheSalon {
protected:
    // The saved key has to be present before the world starts, so it goes through the base
    // constructor instead of being set in the test.
    JunkTutorialInTheSalon() : OneOffDialogsInTheSalon({{"JunkFirstShow", "False"}}) {}
};

TEST_F(JunkTutorialInTheSalon, TheFirstPieceIsShownOnceWithTheDialogAwayFromIt) {
    GarbageManager& garbage = *GarbageManager::Instance();
    Garbage* piece = garbage.CreateGarbage();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(world_.beans().GetFinishJunkGuide());
    // The expected highlight is half the sprite's size at 100 pixels per unit. A sprite of 1 by 2
    // units would give "mask size 50 100".
    const platform::Vec2 pixels = piece->render->sprite->size * 100;
    EXPECT_EQ(overlay_->Take(), "mask size " + Number(pixels.x / 2) + " " + Number(pixels.y / 2));
    // The finish flag is set as soon as the first piece appears, so another piece during the
    // flight must not start the tutorial again.
    garbage.CreateGarbage();
    EXPECT_EQ(overlay_->Take(), "") << "a second junk tutorial";

    world_.Run(1.05);
    const platform::Vec3 at = piece->transform().position();
    const platform::Camera& camera = *platform::Camera::Main(world_.engine());
    // The dialog keeps clear of the piece: with a screen y above half the height it uses position
    // 2, otherwise 0. Both are worked out here from the piece's real position.
    const bool upperHalf = camera.WorldToScreenPoint(at).y > float(world_.engine().device().screenHeight / 2);
    EXPECT_EQ(overlay_->Take(), "mask at " + Number(at.x) + " " + Number(at.y) + "; dialog 'key_guid_104' " +
                                    (upperHalf ? "2" : "0") + " on Mask down");
}

}  // namespace
}  // namespace Vexel
