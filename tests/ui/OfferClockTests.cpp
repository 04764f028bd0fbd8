/*
 * Two layers of the timed offers are checked: the rule that says whether an offer may show, and
 * the clock that moves offers between a hidden pool and the HUD. The rule is asked directly for
 * each group while one boost at a time runs. The clock is observed by stepping the game and
 * comparing the icons that are out with the pool. An offer is in one place or the other, and the
 * clock counts only once the player has enough prestige.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "ui/OfferClock.h"
#include "ui/UIManagers.h"
#include "upgrades/ADPanel.h"
#include "upgrades/BoostFlags.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

using OfferRules = testsupport::SalonWindows;

// Groups 200 and 400 both bring guests, so either one running holds back both, which is why their
// rows are false in the second and fourth columns. The other groups hold back only themselves.
TEST_F(OfferRules, AnOfferShowsOnlyWhileNoneOfItsBoostsAndForGuestsNotTheOtherGuestBoostRuns) {
    BeanManager& beans = *BeanManager::Instance();
    const struct {
        const char* running;
        int32_t runningGroup;
        std::array<bool, 6> shows;  // groups 100 to 600
    } cases[] = {
        {"nothing", 0, {true, true, true, true, true, true}},
        {"more guests 200", 200, {true, false, true, false, true, true}},
        {"more guests 400", 400, {true, false, true, false, true, true}},
        {"haircut prices 300", 300, {true, true, false, true, true, true}},
        {"beauty prices 500", 500, {true, true, true, true, false, true}},
        {"tips 600", 600, {true, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running);
        // Every boost is ended first, so no case inherits the one before it.
        for (int32_t group : OfferClock::OfferGroups) BoostFlags::End(beans, group);
        if (c.runningGroup != 0) BoostFlags::SwitchOn(beans, c.runningGroup);
        // The columns of the table follow the order of OfferGroups; a reordered list would need
        // reordered rows.
        for (size_t i = 0; i < OfferClock::OfferGroups.size(); ++i)
            EXPECT_EQ(OfferClock::BuffShow(beans, OfferClock::OfferGroups[i]), c.shows[i]) << OfferClock::OfferGroups[i];
    }
    // Any of the four flags of a group holds its offer back, not only the one its advert sets.
    for (int32_t group : OfferClock::OfferGroups) BoostFlags::End(beans, group);
    beans.SetAdvertisingEarningsFood(300, true);
    EXPECT_FALSE(OfferClock::BuffShow(beans, 300));
}

// A salon with enough prestige for the offers, none of whose boosts runs.
class OfferClockTest : public testsupport::SalonWindows {
protected:
    // The 60 prestige lies above the 50 at which the clock begins to count. Derived fixtures
    // replace the whole set of keys, so they must repeat those they still need.
    explicit OfferClockTest(nlohmann::json keys = {{"GUIDE", 18}, {"PlayerPrestige", "60"}}) : SalonWindows(std::move(keys)) {}

    // Tells what the player sees, by asking the icons and not the clock, so a clock and a HUD that
    // disagree are noticed.
    std::vector<std::string> Out() {
        std::vector<std::string> out;
        for (std::string_view name : OfferClock::OfferNames)
            if (Find("MenuPanel/RightMenu/" + std::string(name)).activeSelf()) out.emplace_back(name);
        return out;
    }
    std::vector<std::string> Pool() { return OfferClock::Instance()->Pool(); }
    // Whether no offer is both out and in the pool.
    bool Apart() {
        // Offers that belong to neither list are allowed: one that was tapped away is absent from
        // both until its time is up.
        const std::vector<std::string> out = Out(), pool = Pool();
        return std::ranges::none_of(out, [&](const std::string& name) { return std::ranges::count(pool, name) > 0; });
    }
};

// The first offer is out from 60 to 85 s, the second from 70 to 95 and the third from 80 to 105. A
// cycle lasts 80 s, so the next first offer is due at 80 + 60 = 140 s.
TEST_F(OfferClockTest, OneCycleBringsOffersOutAtSixtySeventyAndEightySecondsEachForTwentyFive) {
    // Relax and meticulous need decorations this salon lacks: never in the pool.
    std::vector<std::string> pool = Pool();
    // The pool's order is not part of the rule, so it is sorted before the comparison.
    std::ranges::sort(pool);
    EXPECT_EQ(pool, (std::vector<std::string>{"GaoFeng", "MeiRong", "MuchRich", "XianShi"}));
    const struct {
        double at;
        size_t out, pool;
    } timeline[] = {
        {59.5, 0, 4}, {60.5, 1, 3}, {69.5, 1, 3}, {70.5, 2, 2}, {79.5, 2, 2}, {80.5, 3, 1},
        {84.5, 3, 1}, {85.5, 2, 2},  // the first one is back in the pool after its 25 s
        {95.5, 1, 3}, {105.5, 0, 4}, {140.5, 1, 3},  // and the next cycle starts over
    };
    double now = 0;
    for (const auto& step : timeline) {
        SCOPED_TRACE(step.at);
        // Times in the table count from the start, so only the difference is stepped. The half
        // seconds keep each check clear of the moment of a change.
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(Out().size(), step.out);
        EXPECT_EQ(Pool().size(), step.pool);
        EXPECT_TRUE(Apart());
    }
}

TEST_F(OfferClockTest, ATappedOfferGoesAtOnceOpensItsOfferAndReturnsOnlyAfterItsTime) {
    Seconds(60.5);
    ASSERT_EQ(Out().size(), 1u);
    // Which offer comes out first is not fixed, so its name is read from the HUD.
    const std::string offer = Out().front();
    Tap("MenuPanel/RightMenu/" + offer);
    EXPECT_EQ(Shown(), std::vector<std::string>{"ADPanel"});
    const auto* row = std::any_cast<Advertising>(&windows().GetWindow("ADPanel")->Argument());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Group, *OfferClock::GroupOf(offer));
    EXPECT_TRUE(Out().empty());
    EXPECT_EQ(std::ranges::count(Pool(), offer), 0);
    Tap("ADPanel/Cancel");
    // The two taps took 0.3 s each, so this ends at 60.5 + 0.6 + 24.1 = 85.2 s, just past the
    // offer's return at 85 s.
    Seconds(25 - 0.9);
    EXPECT_EQ(std::ranges::count(Pool(), offer), 1);
}

// The boost is in the saved data, so group 400 is already running when the clock starts.
class GuestBoostRunning : public OfferClockTest {
protected:
    GuestBoostRunning() : OfferClockTest({{"GUIDE", 18}, {"PlayerPrestige", "60"},
                                          {"ADLevel", {{"400", {{"Level", 1}, {"Group", 400}, {"AddCustomOpen", true}}}}}}) {}
};

TEST_F(GuestBoostRunning, NeitherGuestOfferComesOutAndBothStayInThePool) {
    // Two full cycles of 80 s, looked at once a second, so an offer that came out even briefly
    // between the usual times would be seen.
    for (int second = 0; second < 2 * 80; ++second) {
        Seconds(1);
        for (const std::string& name : Out()) EXPECT_TRUE(name == "MuchRich" || name == "GaoFeng") << name << " at " << second;
        ASSERT_TRUE(Apart());
    }
    // A held-back offer must not be lost: it stays in the pool exactly once, ready for when the
    // boost ends.
    EXPECT_EQ(std::ranges::count(Pool(), "XianShi"), 1);
    EXPECT_EQ(std::ranges::count(Pool(), "MeiRong"), 1);
}

class LittlePrestige : public OfferClockTest {
protected:
    LittlePrestige() : OfferClockTest({{"GUIDE", 18}, {"PlayerPrestige", "49"}}) {}
};

// The 100 s spent at 49 prestige count for nothing. One more point makes 50, and the first offer
// then needs its full 60 s: none after 59.5 s, one after 60.7 s.
TEST_F(LittlePrestige, TheClockWaitsBelowFiftyAndCountsOnFromThere) {
    Seconds(100);
    EXPECT_TRUE(Out().empty());
    EXPECT_EQ(OfferClock::Instance()->Delayed(), 0);
    BeanManager::Instance()->AddPlayerPrestige(1);
    Seconds(59.5);
    EXPECT_TRUE(Out().empty());
    Seconds(1.2);
    EXPECT_EQ(Out().size(), 1u);
}

}  // namespace
