/*
 * Tests tips from the bare settlement arithmetic up to the counter, the tip window and the coins a
 * tipping seat throws. A settlement turns the time since the saved stamp into money, limits it by
 * the cap and moves the stamp on; the counter and the window then show and pay the saved balance.
 * The desk and window fixtures put seats, balance and stamp into the saved keys before the salon
 * starts, and the tests then move the clock with Run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/links/HudLink.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/SalonWorld.h"
#include "ui/UIManagers.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/ServiceTip.h"
#include "world/TipSettlement.h"
#include "world/XiaoFeiPanelController.h"

using namespace Vexel;
using platform::DateTime;

namespace {

// Serves as a cap, and halved as a rate, to push the sum past the 64-bit range.
constexpr int64_t Huge = std::numeric_limits<int64_t>::max();

// Whole minutes times the rate are added, then the balance is held between 0 and the cap. 95 s at
// 12 a minute pay 12 and leave the stamp 35 s ago, so those seconds count next time. The cap
// applies even when no minute is due: 700 under a cap of 500 becomes 500 while the stamp stays 30
// s ago. In the overflow case ten minutes at half the 64-bit maximum must stop at the maximum, not
// wrap round.
TEST(TipSettlementTable, WholeMinutesAtTheRateUpToTheCapWithTheRestOfAMinuteCarried) {
    const DateTime now = DateTime::FromParts(2026, 1, 1, 12, 0, 0);
    struct Case {
        const char* what;
        int64_t rate, cap, balance;
        double stampAgo;  // seconds before now; negative: the clock was set back before the stamp
        int64_t newBalance;
        double newStampAgo;
    };
    const Case cases[] = {
        {"a minute and 35 s", 12, 500, 0, 95, 12, 35},
        {"not yet a minute", 12, 500, 0, 59.5, 0, 59.5},
        {"exactly a minute", 12, 500, 0, 60, 12, 0},
        {"three hours to the cap", 12, 500, 490, 3 * 3600, 500, 0},
        {"the cap fell below the balance", 12, 500, 700, 30, 500, 30},
        {"no rate: the stamp still moves on", 0, 500, 20, 600, 20, 0},
        {"no desk cap", 12, 0, 40, 600, 0, 0},
        {"clock set back two minutes", 12, 500, 100, -120, 100, -120},
        {"clock set back a day", 12, 500, 100, -86400, 100, -86400},
        {"a negative saved balance", 12, 500, -50, 0, 0, 0},
        {"a rate that would overflow", Huge / 2, Huge, 1, 600, Huge, 0},
    };
    for (const Case& c : cases) {
        // A negative stampAgo puts the stamp after now; such a case must change neither the
        // balance nor the stamp.
        const TipSettlement settled = TipSettlement::Settle(c.rate, c.cap, c.balance, now.AddSeconds(-c.stampAgo), now);
        EXPECT_EQ(settled.balance, c.newBalance) << c.what;
        EXPECT_EQ(settled.stamp, now.AddSeconds(-c.newStampAgo)) << c.what;
    }
}

TEST(TipSettlementTable, SettlingAgainAndAgainLosesNoTimeAndSettingTheClockBackGivesNoWindfall) {
    const DateTime start = DateTime::FromParts(2026, 1, 1, 9, 0, 0);
    // Each result is fed into the next call. After 59.9 s nothing is due; after 119.8 s one minute
    // is paid and the stamp moves only to 60 s, which keeps the other 59.8 s. A stamp moved to the
    // time of settling would lose them.
    TipSettlement state{0, start};
    // Settled every 59.9 s, as a frame-timed counter may: every minute still counts.
    for (int i = 1; i <= 100; ++i) state = TipSettlement::Settle(1, 1000, state.balance, state.stamp, start.AddSeconds(59.9 * i));
    EXPECT_EQ(state.balance, 99);  // 5990 s: 99 whole minutes
    // The clock goes an hour back and then right again: the hour is not paid twice.
    const DateTime right = start.AddSeconds(5990);
    // The stamp stands at 5940 s, later than this time of 2390 s, and must stay there. The next
    // call, at 6050 s, then finds 110 s and pays one minute; with the stamp moved back it would
    // pay 61.
    state = TipSettlement::Settle(1, 1000, state.balance, state.stamp, right.AddSeconds(-3600));
    state = TipSettlement::Settle(1, 1000, state.balance, state.stamp, right.AddSeconds(60));
    EXPECT_EQ(state.balance, 100);
}

// The salon with the tip desk built or not, the tips saved as the test says.
class TipDeskTest : public ::testing::Test {
protected:
    // Level 0 leaves group 800 out of the keys, which is how a salon without the desk is set up;
    // the level 3 chair of group 200 is there either way. Balance and stamp are saved as text.
    static nlohmann::json Keys(int deskLevel, int64_t balance, const std::string& stamp) {
        nlohmann::json adorn = {{"200", {{"AdornGroup", 200}, {"AdornLevel", 3}}}};
        if (deskLevel > 0) adorn["800"] = {{"AdornGroup", 800}, {"AdornLevel", deskLevel}};
        return {{"Adorn", adorn}, {"TipBalance", std::to_string(balance)}, {"TipTimestamp", stamp}};
    }
    // A second call destroys the earlier salon before it builds the next, so a test can loop over
    // several starting states.
    void Start(nlohmann::json keys) {
        world_.emplace(std::move(keys));
        world_->Start();
        world_->StopSpawning();
    }
    XiaoFeiPanelController& Counter() { return *XiaoFeiPanelController::Instance(); }
    bool CounterShown() { return world_->engine().FindPath("Canvas/TipCounter/Back")->activeSelf(); }
    std::string CounterText() { return world_->Get<platform::Text>("Canvas/TipCounter/Back/Num").text; }

    // Optional because the salon takes its saved keys when it is built, and each test chooses
    // those first.
    std::optional<testsupport::SalonWorld> world_;
};

// The salon opens at 09:00:00 (see SalonWorld) and its first frame comes a little later.
TEST_F(TipDeskTest, ABuiltDeskSettlesOnItsFirstFrameAndThenEveryMinute) {
    // The chair at level 3 adds 3 a minute, the desk at level 1 another 3; the desk's cap is 400.
    Start(Keys(1, 0, "01/01/2026 08:59:00"));
    EXPECT_EQ(XiaoFeiPanelController::GetTipEaringRate(), 6);
    EXPECT_EQ(XiaoFeiPanelController::GetMaxTip(), 400);
    // The stamp is one minute old at opening, so the first frame pays one minute at 6. The new
    // stamp is 09:00:00 itself, not the slightly later time of the frame.
    EXPECT_EQ(world_->beans().TipBalance(), 6);
    EXPECT_EQ(world_->beans().TipTimestamp(), DateTime::FromParts(2026, 1, 1, 9, 0, 0));
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(CounterText(), "6");
    world_->Run(61);
    EXPECT_EQ(world_->beans().TipBalance(), 12);
    EXPECT_EQ(CounterText(), "12");
}

TEST_F(TipDeskTest, TheCounterShowsFromTheSmallestBalanceUp) {
    // The stamp equals the opening time, so no minute is due and the counter judges the saved
    // balance alone: 4 stays hidden, 5 shows.
    for (const auto& [balance, shown] : {std::pair{4, false}, std::pair{5, true}}) {
        Start(Keys(1, balance, "01/01/2026 09:00:00"));
        EXPECT_EQ(CounterShown(), shown) << balance;
        if (shown) {
            EXPECT_EQ(CounterText(), std::to_string(balance));
        }
    }
}

TEST_F(TipDeskTest, WithoutTheDeskOnlyTheSettlementFiveSecondsAfterTheStartRuns) {
    Start(Keys(0, 0, "01/01/2026 08:00:00"));
    // The start alone leaves the old stamp in place, unlike in a salon with the desk.
    EXPECT_EQ(world_->beans().TipTimestamp(), DateTime::FromParts(2026, 1, 1, 8, 0, 0));
    // Just after 09:00:05 the time since 08:00:00 is settled: 60 whole minutes move the stamp to
    // 09:00:00 and the odd seconds are carried. The stamp still stands there 180 s later, which
    // shows that no settlement runs every minute.
    world_->Run(5.1);
    EXPECT_EQ(world_->beans().TipTimestamp(), DateTime::FromParts(2026, 1, 1, 9, 0, 0));
    world_->Run(180);
    EXPECT_EQ(world_->beans().TipTimestamp(), DateTime::FromParts(2026, 1, 1, 9, 0, 0));
    EXPECT_FALSE(CounterShown());
    EXPECT_EQ(world_->beans().TipBalance(), 0);
}

TEST_F(TipDeskTest, TheRateOfManySeatsIsSummedWithoutWrapping) {
    nlohmann::json keys = Keys(1, 0, "01/01/2026 09:00:00");
    for (int group : {400, 600}) keys["Adorn"][std::to_string(group)] = {{"AdornGroup", group}, {"AdornLevel", 1}};
    world_.emplace(keys);
    // The table is edited between building and starting the salon, so the start already works with
    // the new values. Three seats at 2000000000 and 3 from the chair make 6000000003, above the
    // 32-bit limit of 2147483647.
    world_->EditTable("Adorn", [](nlohmann::json& rows) {
        for (auto& row : rows)
            if (row["Level"] == 1 && (row["Group"] == 800 || row["Group"] == 400 || row["Group"] == 600))
                row["TipAdditionAllVal"] = 2000000000;
    });
    world_->Start();
    EXPECT_EQ(XiaoFeiPanelController::GetTipEaringRate(), 6000000003);
}

// Counts the prize flights of the tip window.
class FlightLog : public HudLink {
public:
    // Holds the text and icon count of the silver flights in call order; the position is ignored
    // and other currencies are dropped.
    std::vector<std::pair<std::string, int>> flights;
    void FlyIcon(Currency currency, platform::Vec3, const std::string& text, int count) override {
        if (currency == Currency::Silver) flights.emplace_back(text, count);
    }
};

// Opens the tip window by a click on the counter, as a player would, and records the icons that
// fly when it pays.
class TipWindowTest : public TipDeskTest {
protected:
    // The platform is set before the salon starts, and the log is linked before the click so that
    // no flight is missed. The stamp equals the opening time, so the window opens with exactly the
    // given balance. The 0.3 s after the click give the window time to open.
    void Open(int64_t balance, std::optional<platform::PlatformKind> platform = std::nullopt) {
        nlohmann::json keys = Keys(1, balance, "01/01/2026 09:00:00");
        keys["PlayerSilver"] = "1000";
        world_.emplace(keys);
        if (platform) world_->SetPlatform(*platform);
        world_->Start();
        world_->StopSpawning();
        hud_.emplace(log_);
        world_->engine().FindPath("Canvas/TipCounter")->GetComponent<platform::Button>()->Click();
        world_->Run(0.3);
    }
    std::string Label(const char* path) { return world_->Get<platform::Text>(std::string("Canvas/TipPanel/") + path).text; }
    // Runs 0.3 s after the click, so that the payment is made and the window closed before a test
    // looks.
    void Press(const char* button) {
        world_->Get<platform::Button>(std::string("Canvas/TipPanel/") + button).Click();
        world_->Run(0.3);
    }
    std::vector<std::string> OpenWindows() { return UIManagers::Instance()->OpenWindowNames(); }

    // Declared before hud_ and so destroyed after it, because the link is built on this log.
    FlightLog log_;
    std::optional<HudLink::Scoped> hud_;
};

TEST_F(TipWindowTest, TakingPaysTheBalanceWithFifteenIconsAndEmptiesTheDesk) {
    Open(250);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"TipPanel"});
    EXPECT_FALSE(CounterShown());  // hidden from the tap until the next settlement
    EXPECT_EQ(Label("CancelNum/Num"), "x 250");
    EXPECT_EQ(Label("ConfirmNum/Num"), "x 500");
    Press("Cancel");
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 1250);
    EXPECT_EQ(world_->beans().TipBalance(), 0);
    EXPECT_EQ(log_.flights, (std::vector<std::pair<std::string, int>>{{"250", 15}}));
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_LT(world_->engine().clock().Now().SecondsSince(world_->beans().TipTimestamp()), 1);
}

TEST_F(TipWindowTest, TheAdvertDoublesThePayWithTwentyIcons) {
    Open(250);
    // The 500 replace the plain 250 and are not added to it: 1000 + 500 is 1500. The desk is
    // emptied just as it is by Cancel.
    Press("Confirm");
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 1500);
    EXPECT_EQ(world_->beans().TipBalance(), 0);
    EXPECT_EQ(log_.flights, (std::vector<std::pair<std::string, int>>{{"500", 20}}));
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(TipWindowTest, AnAdvertThatCannotPlayPaysNothingAndKeepsTheWindow) {
    Open(250, platform::PlatformKind::Android);  // a phone without an advert ready
    Press("Confirm");
    // Silver and balance must both stay untouched; the window is still open, so the balance is not
    // lost to the player.
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 1000);
    EXPECT_EQ(world_->beans().TipBalance(), 250);
    EXPECT_TRUE(log_.flights.empty());
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"TipPanel"});
}

TEST_F(TipWindowTest, TheLabelsFollowASettlementWhileTheWindowIsOpenSoTheyShowWhatIsPaid) {
    Open(250);
    world_->Run(61);  // one more minute at 6 a minute
    EXPECT_EQ(Label("CancelNum/Num"), "x 256");
    EXPECT_EQ(Label("ConfirmNum/Num"), "x 512");
    // Pays 256, the balance at the moment of the press, not the 250 the window opened with.
    Press("Cancel");
    EXPECT_EQ(world_->beans().GetPlayerSilver(), 1256);
}

TEST(ServiceTipTest, ATippingSeatThrowsItsOutputEveryThirtySecondsTimesTheBoostRate) {
    // Each pass builds its own salon, so the boost and the coins of one do not reach the other.
    for (const bool boosted : {false, true}) {
        nlohmann::json keys = {{"Adorn", {{"200", {{"AdornGroup", 200}, {"AdornLevel", 3}}}}}};
        if (boosted) keys["ADLevel"] = {{"600", {{"Level", 1}, {"Group", 600}, {"AddEarningsFood", true}}}};
        testsupport::SalonWorld world(keys);
        // Sets the chair's output to 40, the price of a throw without the boost; the boosted pass
        // expects 40 * 2 = 80.
        world.EditTable("Adorn", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["Group"] == 200 && row["Level"] == 3) row["OutputAllVal"] = 40;
        });
        // Adds the tipping component to the chair in the scene data, which has to happen before
        // the start builds the objects from it.
        world.EditFile("Scenes/Main.json", [](nlohmann::json& scene) {
            for (auto& object : scene["objects"])
                if (object.value("name", "") == "Barber")
                    for (auto& child : object["children"])
                        if (child.value("name", "") == "Chair200") child["components"].push_back({{"type", "ServiceTip"}});
        });
        world.Start();
        world.StopSpawning();
        // Reads the coins now in the thrower's list, skips empty entries and keeps those of group
        // 200, so coins of other seats do not count.
        auto tips = [] {
            std::vector<int64_t> prices;
            for (auto& coin : CoinThrower::Instance()->coins)
                if (coin && coin->group == "200") prices.push_back(coin->Price);
            return prices;
        };
        const int64_t each = boosted ? 80 : 40;  // the boost's first level has the rate "2"
        // 29.8 s is just short of the first throw, 30.2 s just past it, and 60.2 s just past the
        // second.
        world.Run(29.8);
        EXPECT_TRUE(tips().empty()) << boosted;
        world.Run(0.4);
        EXPECT_EQ(tips(), std::vector<int64_t>{each}) << boosted;
        world.Run(30);
        EXPECT_EQ(tips(), (std::vector<int64_t>{each, each})) << boosted;
    }
}

}  // namespace
