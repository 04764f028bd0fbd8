/*
 * Checks what a restart at another clock time does to login days, daily tasks, daily counts, lucky
 * bag plays and boosts. The tests follow one path: Start at a known moment, change the player's
 * state, then Start again in the same world and compare what came back. Between the starts either
 * the clock is moved or the stored times are set relative to it. Later starts have to find what
 * earlier ones left behind, so the order of changing, saving and starting matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using platform::DateTime;
using testsupport::PlayerStateWorld;

// One earlier start, then a start at another clock time.
struct DayCase {
    const char* name;
    DateTime first;
    DateTime second;
    int loginDay;
    bool newDay;
    // Separate from newDay, because the tasks' day runs from the moment they were built and not
    // from midnight: built at 23:00, they are still there at 8:00 although a new login day has
    // begun.
    bool tasksKept;
};

class DayRules : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayRules, LoginDaysTasksAndDailyCountsFollowTheClock) {
    const DayCase& c = GetParam();
    PlayerStateWorld world(c.first);
    BeanManager& first = world.Start();
    // 77 serves as a mark: finding it after the second start shows that the tasks were kept and
    // not built anew.
    first.GetTodayTaskBean().begin()->second.CurrentValue = 77;
    first.AddAdusedCount();
    first.SetFreeTime();
    first.SaveBean();

    world.clock().Set(c.second);
    BeanManager& second = world.Start();
    EXPECT_EQ(second.GetPlayerLoginDays(), c.loginDay);
    EXPECT_EQ(second.GetplayerNewDay(), c.newDay);
    const bool kept = std::ranges::any_of(second.GetTodayTaskBean(), [](const auto& task) { return task.second.CurrentValue == 77; });
    EXPECT_EQ(kept, c.tasksKept);
    EXPECT_EQ(second.GetTodayTaskBean().size(), 6u);
    // The advert count and the free wish follow the calendar day, so they start over even in the
    // cases where the tasks stay.
    EXPECT_EQ(second.GetAdUsedCount(), c.newDay ? 0 : 1);
    EXPECT_EQ(second.GetFreeTime(), !c.newDay);
    // Kept tasks keep their build time, also when the clock went back to before it.
    EXPECT_EQ(BeanBaseManager::DailyTaskTime(), c.tasksKept ? c.first : c.second);
}

const DateTime kMorning = DateTime::FromParts(2026, 3, 7, 10, 0, 0);

// Login days grow by the dates passed and not by one per start: a week later gives 1 + 7 = 8, and
// a single second across midnight gives 2. The case names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayRules,
    ::testing::Values(
        DayCase{"SameDay", kMorning, kMorning.AddHours(5), 1, false, true},
        DayCase{"NextMorningWithinTheTasksDay", DateTime::FromParts(2026, 3, 7, 23, 0, 0),
                DateTime::FromParts(2026, 3, 8, 8, 0, 0), 2, true, true},
        DayCase{"NextDayAfterTheTasksDay", kMorning, kMorning.AddDays(1).AddSeconds(1), 2, true, false},
        DayCase{"AWeekLater", kMorning, kMorning.AddDays(7), 8, true, false},
        DayCase{"MidnightCrossed", DateTime::FromParts(2026, 3, 7, 23, 59, 59), DateTime::FromParts(2026, 3, 8, 0, 0, 0),
                2, true, true},
        // Turning the clock back is no new day; the tasks stay and their day starts again now.
        DayCase{"ClockBackADay", kMorning, kMorning.AddDays(-1), 1, false, true},
        DayCase{"ClockBackAYear", kMorning, kMorning.AddDays(-365), 1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts on a detour of the clock, back at the first day, then on the real next day.
struct ClockTrip {
    const char* name;
    std::vector<DateTime> detour;
};

class ClockTrips : public ::testing::TestWithParam<ClockTrip> {};

TEST_P(ClockTrips, TurningTheClockBackAndForthGivesNoNewDayUntilTheClockPassesTheLatestLogin) {
    PlayerStateWorld world(kMorning);
    BeanManager& first = world.Start();
    // Starting from 5 tells a kept count apart from a reset one, which would show 1.
    first.Currency.PlayerLoginDay = 5;
    first.GetTodayTaskBean().begin()->second.CurrentValue = 77;
    first.AddAdusedCount();
    first.SetFreeTime();
    first.SaveBean();

    // One flag is enough for all the checks because the next day here begins a second after the
    // tasks' 24 hours, so login day, tasks and counts change together.
    const auto expectDay = [&](BeanManager& beans, bool newDay, const std::string& when) {
        SCOPED_TRACE(when);
        const bool tasksKept =
            std::ranges::any_of(beans.GetTodayTaskBean(), [](const auto& task) { return task.second.CurrentValue == 77; });
        EXPECT_EQ(beans.GetplayerNewDay(), newDay);
        EXPECT_EQ(beans.GetPlayerLoginDays(), newDay ? 6 : 5);
        EXPECT_EQ(tasksKept, !newDay);
        EXPECT_EQ(beans.GetFreeTime(), !newDay);  // the wishing pool's free wish of the day is used
        EXPECT_EQ(beans.GetAdUsedCount(), newDay ? 0 : 1);
    };
    // Each pass starts the game at the detour time and then moves the clock to 11:00 on the first
    // day while it runs, so the next start follows a jump in both directions.
    for (const DateTime& when : GetParam().detour) {
        world.clock().Set(when);
        BeanManager& beans = world.Start();
        expectDay(beans, false, "started at " + when.ToText());
        // Setting the clock forward again while the game runs starts no new count either.
        world.clock().Set(kMorning.AddHours(1));
        EXPECT_EQ(beans.GetAdUsedCount(), 1) << when.ToText();
    }
    world.clock().Set(kMorning.AddHours(2));
    expectDay(world.Start(), false, "back on the first day");
    // Despite the detours exactly one login day is added, 5 to 6, because the count goes by the
    // latest login and not by the last clock setting.
    world.clock().Set(kMorning.AddDays(1).AddSeconds(1));
    expectDay(world.Start(), true, "on the real next day");
}

// The last trip starts at DateTime::MinValue(), which the tests below also use for "no time set",
// so a login at that moment must not pass for a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTrips,
    ::testing::Values(ClockTrip{"BackADayThenForward", {kMorning.AddDays(-1)}},
                      ClockTrip{"AYearBackAndForthTwice", {kMorning.AddDays(-365), kMorning, kMorning.AddDays(-365)}},
                      ClockTrip{"YearOneThenToday", {DateTime::MinValue(), DateTime::FromParts(1, 1, 1, 12, 0, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SachetCase {
    const char* name;
    int used;
    double refreshMinutes;  // relative to the start
    int usedAfter;
    std::optional<double> refreshAfter;  // none: the zero date
};

class LuckyBagReturn : public ::testing::TestWithParam<SachetCase> {};

// One play returns per full five minutes, and the refresh time moves on by five minutes for each.
// With 5 used and 23.5 minutes passed, 4 return, 1 stays used and the time becomes -23.5 + 20 =
// -3.5. When none is left in use, the time is cleared to the zero date.
TEST_P(LuckyBagReturn, PlaysComeBackOncePerFiveMinutesPassed) {
    const SachetCase& c = GetParam();
    PlayerStateWorld world(kMorning);
    BeanManager& first = world.Start();
    first.timesNum = c.used;
    first.SetSachetTimer(kMorning.AddMinutes(c.refreshMinutes));
    first.SaveSachetBean();

    BeanManager& beans = world.Start();
    EXPECT_EQ(beans.GetSachetTimesNum(), c.usedAfter);
    EXPECT_EQ(beans.GetSachetTimer(), c.refreshAfter ? kMorning.AddMinutes(*c.refreshAfter) : DateTime::MinValue());
    // A second start at the same moment gives nothing back again.
    BeanManager& again = world.Start();
    EXPECT_EQ(again.GetSachetTimesNum(), c.usedAfter);
}

// A refresh time still ahead, even by an hour after the clock was turned back, gives nothing back
// and is left as it is.
INSTANTIATE_TEST_SUITE_P(Cases, LuckyBagReturn,
                         ::testing::Values(SachetCase{"FourOfTwoBack", 2, -23.5, 0, std::nullopt},
                                           SachetCase{"FourOfFiveBack", 5, -23.5, 1, -3.5},
                                           SachetCase{"JustShortOfFiveMinutes", 5, -(4 + 59.0 / 60), 5, -(4 + 59.0 / 60)},
                                           SachetCase{"AnHourAgo", 2, -60, 0, std::nullopt},
                                           SachetCase{"StillAhead", 3, 3, 3, 3},
                                           SachetCase{"ClockTurnedBackAnHour", 3, 60, 3, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BoostCase {
    const char* name;
    std::optional<double> endSeconds;  // relative to the start; none: no end (the zero date)
    bool running;
};

class BoostExpiry : public ::testing::TestWithParam<BoostCase> {};

TEST_P(BoostExpiry, ABoostStopsOnlyWhenItsEndHasCome) {
    const BoostCase& c = GetParam();
    PlayerStateWorld world(kMorning);
    BeanManager& first = world.Start();
    first.SetAdvertisingEarningsHair(300, true);
    first.SetShowTime(300, c.endSeconds ? kMorning.AddSeconds(*c.endSeconds) : DateTime::MinValue());

    BeanManager& beans = world.Start();
    // An end equal to the current time already stops the boost, while one second more keeps it
    // running.
    EXPECT_EQ(beans.GetAdvertisingEarningsHair(300), c.running);
    if (!c.running) {
        // The zero date also marks a boost without an end, so the time alone does not tell whether
        // a boost runs; the flag has to be read with it.
        EXPECT_EQ(beans.GetShowTime(300), DateTime::MinValue());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoostExpiry,
                         ::testing::Values(BoostCase{"EndsExactlyNow", 0, false}, BoostCase{"EndedAnHourAgo", -3600, false},
                                           BoostCase{"EndsInASecond", 1, true}, BoostCase{"WithoutEnd", std::nullopt, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vexel
