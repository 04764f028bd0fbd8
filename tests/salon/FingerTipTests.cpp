/*
 * Follows one seated guest from the pointing finger to the hairstyle bubble in a salon with a
 * single built chair. The world runs in simulated time until a condition holds, and a test finger
 * and a recording window link store what the salon hands them. The tests then call those stored
 * callbacks in the player's place. Whether a window link is installed decides which path the guest
 * takes: an appointment offer first, or the bubble at once.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/config/AppointmentTask.h"
#include "platform/GameObject.h"
#include "salon/ChoosehairBubble.h"
#include "salon/HaircutServer.h"
#include "salon/Service.h"
#include "core/links/FingerMarker.h"
#include "core/links/WindowsLink.h"
#include "support/SalonWorld.h"

using namespace Vexel;

namespace {

// The finger template's follower: remembers what it was told.
class TestFinger : public platform::Component, public FingerMarker {
public:
    platform::Transform* follow = nullptr;
    FingerStyle style = FingerStyle::Normal;
    std::function<void()> action;
    void Init(platform::Transform& target, platform::Vec2, FingerStyle fingerStyle) override {
        follow = &target;
        style = fingerStyle;
    }
    void SetPointerDownAction(std::function<void()> onTap) override { action = std::move(onTap); }
};

class AppointmentWindow : public WindowsLink {
public:
    std::vector<HaircutServer::AppointmentTaskContext> offers;
    // The cast throws std::bad_any_cast if the panel is opened with another payload type, so a
    // wrong argument fails the test. Other windows are ignored.
    void ShowWindow(const std::string&, const std::string& called, std::any argument) override {
        if (called == "ReservationTaskPanel")
            offers.push_back(std::any_cast<HaircutServer::AppointmentTaskContext>(argument));
    }
    bool HasWindow(std::string_view name) const override { return name == "ReservationTaskPanel"; }
};

class FingerTipTest : public ::testing::Test {
protected:
    FingerTipTest() : world_(nlohmann::json{{"Adorn", {{"200", {{"AdornGroup", 200}, {"AdornLevel", 1}}}}}}) {
        // Guests of group 100 are always offered their first appointment.
        world_.EditTable("AppointmentTask", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["ID"] == 1) {
                    row["Odd"] = 100;
                    row["NeedPrestige"] = 0;
                }
        });
    }

    // TestFinger has to be registered before the prefab is instantiated, because the prefab's JSON
    // names the component only by that string.
    void Start() {
        world_.Start();
        world_.engine().registry().Register<TestFinger>("TestFinger");
        finger_ = std::make_shared<platform::Prefab>(
            platform::Prefab{"Prefabs/Test/Finger", "test",
                             nlohmann::json::parse(R"({"name": "Finger", "components": [{"type": "TestFinger"}]})")});
        world_.guests().fingerprefab = finger_;
    }
    bool BubbleOpen() { return !ChoosehairBubble::OpenBubbles().empty(); }

    testsupport::SalonWorld world_;
    std::shared_ptr<platform::Prefab> finger_;
};

TEST_F(FingerTipTest, AnAppointmentOfferShowsTheFingerFirstAndTheBubbleOnlyOnceAccepted) {
    AppointmentWindow windows;
    WindowsLink::Scoped installed(windows);
    Start();
    Tourist* guest = nullptr;
    // The predicate also stores the guest for the checks below. The null test covers the time
    // before the chair has taken anybody.
    ASSERT_TRUE(world_.RunUntil(
        [&] {
            guest = world_.Get<Service>("Barber/Chair200").currentGuest.Get();
            return guest && guest->finger;
        },
        30));
    // Three more seconds give a bubble that wrongly opens beside the finger the time to show up.
    world_.Run(3);
    EXPECT_FALSE(BubbleOpen());
    auto* marker = guest->finger->GetComponent<TestFinger>();
    EXPECT_EQ(marker->style, FingerStyle::Bang);
    EXPECT_EQ(marker->follow, &guest->transform());

    marker->action();
    marker->action();  // closed without accepting and tapped again
    // Each tap opens the panel anew and leaves the finger in place, so two taps record two offers.
    // The second one is confirmed below.
    ASSERT_EQ(windows.offers.size(), 2u);
    EXPECT_EQ(windows.offers[0].task->ID, 1);
    EXPECT_FALSE(BubbleOpen());
    // Confirming removes the finger and opens the bubble within this call: no time is run before
    // the checks.
    windows.offers[1].OnTaskConfirm();
    EXPECT_FALSE(guest->finger);
    ASSERT_TRUE(BubbleOpen());
    EXPECT_EQ(ChoosehairBubble::OpenBubbles().front()->followTourist.Get(), guest);
}

TEST_F(FingerTipTest, WithoutAnAppointmentWindowNoOfferIsMadeAndTheBubbleComesAtOnce) {
    Start();
    ASSERT_TRUE(world_.RunUntil([&] { return BubbleOpen(); }, 30));
    EXPECT_FALSE(world_.Get<Service>("Barber/Chair200").currentGuest->finger);
}

TEST_F(FingerTipTest, ABubbleLeftWaitingGetsTheSharedFingerBetweenEighteenAndTwentyThreeSeconds) {
    Start();
    ASSERT_TRUE(world_.RunUntil([&] { return BubbleOpen(); }, 30));
    ChoosehairBubble* bubble = ChoosehairBubble::OpenBubbles().front();
    // 17.9 s is just short of the earliest moment. The further 5.2 s reach 23.1 s, just past the
    // latest, so the whole range from 18 to 23 is covered with 0.1 s to spare at both ends.
    world_.Run(17.9);
    EXPECT_FALSE(ChoosehairBubble::currentFingerTarget);
    ASSERT_TRUE(world_.RunUntil([&] { return bool(ChoosehairBubble::currentFingerTarget); }, 5.2));
    EXPECT_EQ(ChoosehairBubble::currentFingerTarget.Get(), bubble);
    EXPECT_TRUE(ChoosehairBubble::IsFingerTipShowing);
    platform::PointerEventData tap;
    // The click hides the shared finger by deactivating it; the object itself stays and can still
    // be asked for its state.
    bubble->OnPointerClick(tap);
    EXPECT_FALSE(ChoosehairBubble::IsFingerTipShowing);
    EXPECT_FALSE(ChoosehairBubble::fingerTip->activeSelf());
}

}  // namespace
