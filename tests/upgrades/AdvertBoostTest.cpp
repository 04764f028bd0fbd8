/*
 * Exercises the advert offers from the draw of a sum to the countdown of a running boost. The
 * window tests read a group's row at its current level, open ADPanel with it, press its buttons
 * and compare the texts, the beans and the store with what the row promises. The strip tests skip
 * the window: they write end times and flags straight into the beans and let the engine's clock
 * run. ADPanel::TipsNum is shared state: opening the wealth offer sets it, the window shows it and
 * the payment must match it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/links/TipRateLink.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "ui/UIManagers.h"
#include "upgrades/ADPanel.h"
#include "upgrades/BoostFlags.h"
#include "upgrades/LocalText.h"
#include "platform/ui/Button.h"
#include "../ui/SalonWindows.h"
#include "support/EngineFixture.h"

using namespace Vexel;

namespace {

// Pins the tip income to 40 so that the wealth offer can only be one of three known sums. It has
// an effect only while a TipRateLink::Scoped holds it.
class FixedTipRate : public TipRateLink {
public:
    int64_t GetTipEaringRate() const override { return 40; }
};

class AdvertBoosts : public testsupport::SalonWindows {
protected:
    BeanManager& beans() { return *BeanManager::Instance(); }
    platform::DateTime Now() { return engine().clock().Now(); }
    // The level is looked up on each call, so after a level-up the same group gives another row.
    const Advertising& Row(int32_t group) { return DataManager::Instance().GetAdvertising(group, beans().GetAdvertisingLV(group)); }
    using SalonWindows::Shown;
    // Without the using declaration this overload would hide the base class's Shown(), which the
    // tests need to see whether a window is still open.
    std::string Shown(const std::string& path) { return Get<platform::Text>("ADPanel/" + path).text; }
    // Asks for the whole chain of parents, so a picture that is switched on under a hidden
    // background counts as hidden.
    bool Active(const std::string& path) { return Find(path).activeInHierarchy(); }
    std::string Timer(int32_t group) {
        return Get<platform::Text>("MenuPanel/BufferPanel/Panel/Image_" + std::to_string(group) + "/MultilingualTxt").text;
    }
    bool TimerShown(int32_t group) { return Active("MenuPanel/BufferPanel/Panel/Image_" + std::to_string(group)); }
    // Puts the beans in the state of a running boost without an advert. Both halves are needed:
    // flags without an end time make a boost that never runs out, as the last test shows.
    void StartBoost(int32_t group, double seconds) {
        beans().SetShowTime(group, Now().AddSeconds(seconds));
        BoostFlags::SwitchOn(beans(), group);
    }
};

using WealthOffer = testsupport::EngineFixture;

// The offer is rate x tips x percent, with the percent picked by level. Level 2 takes the 2 from
// "1,2", so 40 tips give 2 x 40 x 2 = 160, 3 x 40 x 2 = 240 or 5 x 40 x 2 = 400.
TEST_F(WealthOffer, DrawsARateTimesTheTipIncomeTimesTheLevelsPercent) {
    Advertising row;
    row.Group = 100;
    row.Rate = "2,3,5";
    row.Percent = "1,2";
    const struct {
        int32_t level;
        int64_t tips;
        std::set<int64_t> offers;
    } cases[] = {
        {2, 40, {160, 240, 400}},
        {1, 40, {80, 120, 200}},
        {7, 40, {160, 240, 400}},  // past the list: its last entry
        {2, 0, {0}},
        {2, std::numeric_limits<int64_t>::max() / 2, {std::numeric_limits<int64_t>::max()}},
    };
    // In the last case even the smallest rate gives 4 x (max / 2), which is past the int64_t
    // range, so every draw has to stop at the maximum instead of wrapping round.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::set<int64_t> seen;
        // The draw is random, so its results are gathered in a set. If the three rates are equally
        // likely, 60 draws miss one of them with a chance below one in a billion.
        for (int draw = 0; draw < 60; ++draw) seen.insert(ADPanel::WealthOffer(row, c.level, c.tips));
        EXPECT_EQ(seen, c.offers);
    }
}

TEST_F(AdvertBoosts, TheOfferWindowShowsEachGroupsTextsAndPicture) {
    const struct {
        int32_t group;
        std::string info;
        bool secondLine;
        std::string info2;
        bool big;
        std::string multiply;
        std::string picture;
    } cases[] = {
        {100, "Watch a video and get a big pile of silver right away!", false, "", false, "X?", "MessageBg_small/Image_1"},
        {200, "A discount brings extra guests to your door.", true, "A new guest every 12 s for 5 min", true, "", "MessageBg_big/Image_200"},
        {300, "Haircut prices ×2 for 5 min", false, "", false, "X2", "MessageBg_small/Image_300"},
        {400, "Beauty offers make guests line up.", true, "A new guest every 10 s for 5 min", true, "", "MessageBg_big/Image_400"},
        {600, "Station tips ×2 for 5 min", false, "", false, "X2", "MessageBg_small/Image_600"},
    };
    FixedTipRate tips;
    TipRateLink::Scoped tipRate(tips);
    // One advert already watched makes group 300's remaining count differ from the row's full
    // LvUpdate, so a window that ignored the clicks would fail.
    beans().AddAdvertisingClick(300, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        Open("ADPanel", Row(c.group));
        EXPECT_EQ(Shown("Title"), LocalText::Of(Row(c.group).Name));
        EXPECT_EQ(Shown("Info/InfoTxt"), c.info);
        EXPECT_EQ(Active("ADPanel/Info2"), c.secondLine);
        if (c.secondLine) {
            EXPECT_EQ(Shown("Info2"), c.info2);
        }
        EXPECT_EQ(Active("ADPanel/MessageBg_big"), c.big);
        EXPECT_EQ(Active("ADPanel/MessageBg_small"), !c.big);
        if (!c.big) {
            EXPECT_EQ(Shown("MessageBg_small/Multiply"), c.multiply);
        }
        EXPECT_TRUE(Active("ADPanel/" + c.picture));
        // Only the offer's own picture shows.
        for (const std::string other : {"MessageBg_small/Image_1", "MessageBg_small/Image_300", "MessageBg_big/Image_200"}) {
            if (other != c.picture) {
                EXPECT_FALSE(Active("ADPanel/" + other)) << other;
            }
        }
        const int32_t left = Row(c.group).LvUpdate - beans().GetAdvertisingClick(c.group);
        EXPECT_EQ(Shown("Tips"), std::to_string(left) + " more videos to level up");
        if (c.group == 100) {
            EXPECT_TRUE(ADPanel::TipsNum == 800 || ADPanel::TipsNum == 1200 || ADPanel::TipsNum == 2000) << ADPanel::TipsNum;  // Rate 2,3,5 x 40 a minute x 10
            // The number on the picture has to be the one kept in TipsNum, or the player would be
            // shown one sum and paid another.
            EXPECT_EQ(Shown("MessageBg_small/Image_1/MultilingualTxt/Number"), std::to_string(ADPanel::TipsNum));
        }
        Tap("ADPanel/Cancel");
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(AdvertBoosts, AWatchedAdvertSwitchesTheBoostOnForItsTimeSavedAtOnce) {
    // Taken before the window opens. The frames run until the tap push the end slightly past 300
    // s, hence the tolerance of one second.
    const platform::DateTime opened = Now();
    Open("ADPanel", Row(300));
    Tap("ADPanel/Confirm");
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(beans().GetAdvertisingEarningsHair(300));
    EXPECT_NEAR(beans().GetShowTime(300).SecondsSince(opened), 300, 1);
    EXPECT_EQ(beans().GetAdvertisingClick(300), 1);
    // The flag and the end reached the store with the advert, not with some later save.
    EXPECT_NE(store().GetString("ADLevel", "").find("\"AddEarningsHair\":true"), std::string::npos);
    // A second press while the window closes asks for no second advert.
    Open("ADPanel", Row(200));
    // Clicks the component twice with no time run in between, so the second press arrives while
    // the window is still there. The count of 1 below shows that it was ignored.
    Find("ADPanel/Confirm").GetComponent<platform::Button>()->Click();
    Find("ADPanel/Confirm").GetComponent<platform::Button>()->Click();
    Seconds(0.3);
    EXPECT_EQ(beans().GetAdvertisingClick(200), 1);
}

TEST_F(AdvertBoosts, TheWealthAdvertPaysTheSilverOnOfferWithFlyingIcons) {
    FixedTipRate tips;
    TipRateLink::Scoped tipRate(tips);
    Open("ADPanel", Row(100));
    // Copied before the tap, so the payment is compared with the sum that was on offer and not
    // with whatever the shared field holds afterwards.
    const int64_t offered = ADPanel::TipsNum;
    const int64_t before = beans().GetPlayerSilver();
    // The counter runs on through the game, so only its growth across the tap is compared.
    const int64_t flown = game_->stats().Get("iconsFlown");
    Tap("ADPanel/Confirm");
    EXPECT_EQ(beans().GetPlayerSilver(), before + offered);
    EXPECT_EQ(game_->stats().Get("iconsFlown") - flown, 10);
    EXPECT_EQ(beans().GetShowTime(100), platform::DateTime::MinValue());  // no end time for a lump
}

TEST_F(AdvertBoosts, TheAdvertThatFillsTheLevelRaisesItAndTheNextOfferShowsTheNewRow) {
    // Stops one advert short of the level. Row(500) is read again on each pass, and the bound
    // holds still because the level does not change before the last click.
    for (int i = 0; i < Row(500).LvUpdate - 1; ++i) beans().AddAdvertisingClick(500, 1);
    // Keeps the row as it was shown: after the advert Row(500) returns the next level's row, whose
    // WorkTime may differ.
    const Advertising first = Row(500);
    Open("ADPanel", first);
    EXPECT_EQ(Shown("Tips"), "1 more videos to level up");
    Tap("ADPanel/Confirm");
    EXPECT_EQ(beans().GetAdvertisingLV(500), 2);
    EXPECT_EQ(beans().GetAdvertisingClick(500), 0);
    // The boost runs for the row that was shown.
    EXPECT_NEAR(beans().GetShowTime(500).SecondsSince(Now()), first.WorkTime, 1);
    Open("ADPanel", Row(500));
    EXPECT_EQ(Shown("Tips"), std::to_string(Row(500).LvUpdate) + " more videos to level up");
}

// The strip shows whole seconds with the fraction dropped: 1.1 s into a boost of 4.5 s it reads 3.
// The second boost is far longer, so it shows that ending one leaves the other running.
TEST_F(AdvertBoosts, TheStripCountsDownEachBoostAndEndsItAtTheFirstTickPastItsEnd) {
    StartBoost(300, 4.5);
    StartBoost(600, 25 * 3600 + 30);
    Seconds(1.1);
    EXPECT_TRUE(TimerShown(300));
    EXPECT_EQ(Timer(300), "00:00:03");
    EXPECT_EQ(Timer(600), "25:00:29");  // whole hours, a day and more included
    EXPECT_FALSE(TimerShown(200));
    Seconds(4);
    // Ended: flags off and no end time, and the timer never read below zero.
    EXPECT_FALSE(BoostFlags::AnyOn(beans(), 300));
    EXPECT_EQ(beans().GetShowTime(300), platform::DateTime::MinValue());
    EXPECT_EQ(Timer(300), "00:00:00");
    EXPECT_TRUE(BoostFlags::IsOn(beans(), 600));
    // The timer is given another 1.1 s before it must be gone, as its last text of zero may still
    // stand when the flags go off.
    Seconds(1.1);
    EXPECT_FALSE(TimerShown(300));
    EXPECT_TRUE(TimerShown(600));
}

// A boost with no end time must not be taken for one that ended long ago. The 2.2 s give the strip
// time to switch it off by mistake.
TEST_F(AdvertBoosts, ABoostWithoutAnEndStaysOnAndShowsNoCountdown) {
    beans().SetAdvertisingCustomOpne(200, true);
    Seconds(2.2);
    EXPECT_TRUE(beans().GetAdvertisingCustomOpne(200));
    EXPECT_TRUE(TimerShown(200));
    EXPECT_EQ(Timer(200), "");
}

}  // namespace
