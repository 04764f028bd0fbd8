/*
 * Follows a promotion from the tap on its button to the guests it calls. Taps by hand fill a bar,
 * and a full bar calls one guest; the paid button runs several rounds by itself, sends out the
 * clowns and starts a cool-down. The tests step the session's clock and read the buttons, the
 * timer and the saved values along the way. The end of the cool-down is saved as a point in time,
 * so a restarted salon takes it up again, but not the automatic rounds.
 */
#include <gtest/gtest.h>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/RunStats.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/TouristsManager.h"
#include "ui/PromotionMachine.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

// Must equal the clock start set in the shared fixture, since saved cool-down ends are computed
// from it.
const platform::DateTime SessionStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);

// A salon past the tutorial that owns decoration 300, so both promotion buttons are open.
class Promotion : public testsupport::SalonWindows {
protected:
    // Owning decoration 300 at level 1 is what opens the paid button; a derived fixture that
    // leaves out the Adorn key gets it locked.
    explicit Promotion(nlohmann::json keys = {{"GUIDE", 18}, {"Adorn", {{"300", {{"AdornGroup", 300}, {"AdornLevel", 1}}}}}})
        : SalonWindows(std::move(keys)) {}

    PromotionMachine& machine() { return *PromotionMachine::Instance(); }
    // Guests that came or are due to come: a round adds one to those due.
    int64_t GuestsCalled() { return game_->stats().Get("guestsSpawned") + TouristsManager::Instance()->bonusGuestAmount; }
    float Fill() { return Get<platform::Image>("MenuPanel/BottomMenu/AdvertiseClick/FilledImgBg/FilledImg").fillAmount(); }
    bool BarShown() { return Find("MenuPanel/BottomMenu/AdvertiseClick/FilledImgBg").activeSelf(); }
    bool Interactable(const std::string& button) { return Get<platform::Button>("MenuPanel/BottomMenu/" + button).interactable; }
    bool TimerShown() { return Find("MenuPanel/BottomMenu/Advertise/Timer").activeSelf(); }
    std::string TimerText() { return Get<platform::Text>("MenuPanel/BottomMenu/Advertise/Timer").text; }
    // The clowns stand in the salon and not on the canvas, so they are looked up from the engine's
    // root and not with Find.
    int ClownsOut() {
        int out = 0;
        for (const char* clown : {"Promoters/Clown1", "Promoters/Clown2", "Promoters/Clown3"})
            out += engine().FindPath(clown)->activeSelf() ? 1 : 0;
        return out;
    }
};

TEST_F(Promotion, EachTapFillsTheBarAndAFullRoundCallsOneBonusGuest) {
    // The round's length comes from the table's first row. If it were 10 taps, the third would
    // fill the bar to 0.3.
    const int32_t taps = DataManager::Instance().GetAdvertise(1).ClickNum;
    EXPECT_FALSE(BarShown());
    const int64_t called = GuestsCalled();
    for (int tap = 1; tap < taps; ++tap) {
        Tap("MenuPanel/BottomMenu/AdvertiseClick");
        EXPECT_TRUE(BarShown());
        EXPECT_FLOAT_EQ(Fill(), float(tap) / float(taps));
    }
    // A partly filled bar calls nobody; the guest comes with the last tap alone.
    EXPECT_EQ(GuestsCalled(), called);
    Tap("MenuPanel/BottomMenu/AdvertiseClick");
    EXPECT_EQ(GuestsCalled(), called + 1);
    // The full round empties itself at once: the bar hides and the count returns to zero, so the
    // next tap starts a new round.
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(machine().Clicked(), 0);
    // A round by hand with none granted leaves the count below zero for a frame; the button
    // stays usable.
    Seconds(0.1);
    EXPECT_EQ(PromotionMachine::AutoTotalNum, 0);
    EXPECT_TRUE(Interactable("AdvertiseClick"));
}

TEST_F(Promotion, TheFirstPaidPromotionIsFreeAndRunsItsAutomaticRoundsClownsAndCoolDown) {
    const Advertise& row = DataManager::Instance().GetAdvertise(1);
    const int64_t called = GuestsCalled();
    const platform::DateTime tapped = engine().clock().Now();
    Tap("MenuPanel/BottomMenu/Advertise");
    EXPECT_EQ(BeanManager::Instance()->FirstAD15, 100);
    // The used-up free promotion is saved too, so a restart does not give it again.
    EXPECT_EQ(store().GetInt("GUIDEAD009", 0), 100);
    EXPECT_TRUE(machine().InCd());
    // The clock was read before the tap, and the game has stepped since, hence the tolerance of
    // one second.
    EXPECT_NEAR(BeanManager::Instance()->GetAdvertiseCDTime().SecondsSince(tapped), row.CdTime, 1);
    EXPECT_FALSE(Interactable("Advertise"));
    EXPECT_FALSE(Interactable("AdvertiseClick"));
    EXPECT_EQ(ClownsOut(), 3);
    Seconds(1.1);
    EXPECT_TRUE(TimerShown());
    // The last digit is left out, so the exact frame does not matter: 00:04:58 and 00:04:59 both
    // pass.
    EXPECT_EQ(TimerText().substr(0, 7), "00:04:5");
    // Each round takes about a second of automatic taps.
    Seconds(row.Number * 1.1 + 0.5);
    // Each automatic round calls one guest, just as a round by hand does.
    EXPECT_EQ(GuestsCalled(), called + row.Number);
    EXPECT_EQ(PromotionMachine::AutoTotalNum, 0);
    // The two buttons are released separately: tapping by hand returns when the automatic rounds
    // end, the paid button only after the cool-down.
    EXPECT_TRUE(Interactable("AdvertiseClick"));
    EXPECT_FALSE(Interactable("Advertise"));  // the cool-down goes on
    // The time spent on the rounds is subtracted again, so about 17 s have passed since the tap,
    // whatever the row's number of rounds.
    Seconds(15 - row.Number * 1.1);
    EXPECT_EQ(ClownsOut(), 0);
}

TEST_F(Promotion, TheCoolDownEndsAtItsTimeAndTheNextPromotionNeedsTheAdvert) {
    Tap("MenuPanel/BottomMenu/Advertise");
    Seconds(DataManager::Instance().GetAdvertise(1).CdTime + 1.5);
    EXPECT_FALSE(machine().InCd());
    EXPECT_FALSE(TimerShown());
    EXPECT_TRUE(Interactable("Advertise"));
    // The minimum date stands for no cool-down, so nothing is left to resume after a restart.
    EXPECT_EQ(BeanManager::Instance()->GetAdvertiseCDTime(), platform::DateTime::MinValue());
    // The desktop grants a rewarded advert at once: the second use starts another cool-down.
    Tap("MenuPanel/BottomMenu/Advertise");
    EXPECT_TRUE(machine().InCd());
}

class LockedPromotion : public Promotion {
protected:
    LockedPromotion() : Promotion({{"GUIDE", 18}}) {}
};

// The tap must not spend the free promotion: its marker stays at 0 and no cool-down starts.
TEST_F(LockedPromotion, TheLockedPaidButtonOnlyTellsWhatItWaitsFor) {
    Tap("MenuPanel/BottomMenu/Advertise");
    EXPECT_EQ(Shown(), std::vector<std::string>{"DialogPanel"});
    EXPECT_FALSE(machine().InCd());
    EXPECT_EQ(BeanManager::Instance()->FirstAD15, 0);
}

// A salon started again while a paid promotion's cool-down still had two minutes to run.
class RestartDuringCoolDown : public Promotion {
protected:
    // The marker of 100 says that the free promotion was used in the earlier run, and the saved
    // date lies 120 s after this session's start.
    RestartDuringCoolDown()
        : Promotion({{"GUIDE", 18}, {"GUIDEAD009", 100}, {"AdvertiseCDTime", SessionStart.AddSeconds(120).ToText()},
                     {"Adorn", {{"300", {{"AdornGroup", 300}, {"AdornLevel", 1}}}}}}) {}
};

TEST_F(RestartDuringCoolDown, TheCoolDownResumesAndEndsAtItsSavedEnd) {
    EXPECT_TRUE(machine().InCd());
    // The saved end is kept as it is; counting a whole new cool-down from the restart would give a
    // later time.
    EXPECT_EQ(machine().CDTime(), SessionStart.AddSeconds(120));
    Seconds(1.1);
    EXPECT_TRUE(TimerShown());
    EXPECT_FALSE(Interactable("Advertise"));
    // This reaches about 109 s, still inside the 120; the 12 s below pass the end.
    Seconds(108);
    EXPECT_TRUE(machine().InCd());
    Seconds(12);
    EXPECT_FALSE(machine().InCd());
    EXPECT_TRUE(Interactable("Advertise"));
    EXPECT_EQ(BeanManager::Instance()->GetAdvertiseCDTime(), platform::DateTime::MinValue());
    EXPECT_EQ(PromotionMachine::AutoTotalNum, 0);  // the automatic rounds did not come back
}

}  // namespace
