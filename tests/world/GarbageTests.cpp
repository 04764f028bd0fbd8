/*
 * Tests the litter on the salon floor: when pieces fall, how they drive queued guests away and how
 * they are removed. The manager takes a spawn step every five seconds, adds a piece if the player
 * has at least 100 prestige and fewer than ten are lying, and saves the time of the step so that a
 * long absence can fill the floor at once. Tests of the falling start with enough prestige, while
 * the others start without it and place pieces by hand. Times are measured from the salon's start,
 * so each test sets its saved keys before starting the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "salon/HaircutServer.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "world/DialogBox.h"
#include "world/DialogManager.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"

using namespace Vexel;

namespace {

// The salon's start (see SalonWorld) is 01/01/2026 09:00:00 on the device clock.
class GarbageTest : public ::testing::Test {
protected:
    // 100 prestige is exactly the least at which garbage falls; derived fixtures pass other keys.
    explicit GarbageTest(nlohmann::json keys = {{"PlayerPrestige", "100"}}) : world_(std::move(keys)) {}

    void Start() {
        world_.Start();
        world_.StopSpawning();
    }
    GarbageManager& Garbages() { return *GarbageManager::Instance(); }
    int Lying() {
        int count = 0;
        // Entries are handles, and one whose piece is gone counts as zero.
        for (const auto& piece : Garbages().garbages) count += bool(piece);
        return count;
    }
    platform::DateTime Now() { return world_.engine().clock().Now(); }
    // The piece is moved only after its landing jump, which would otherwise still be changing its
    // position. Each call therefore uses up 0.8 s of world time, which counts towards the waits
    // that follow.
    Garbage& PieceAt(platform::Vec2 at) {
        Garbage* piece = Garbages().CreateGarbage();
        world_.Run(0.8);  // after its landing jump
        piece->transform().SetPosition({at.x, at.y, -5});
        return *piece;
    }

    testsupport::SalonWorld world_;
};

TEST_F(GarbageTest, PiecesFallEveryFiveSecondsUpToTenAndAgainOnceOneIsRemoved) {
    Start();
    // The first piece is due at 5 s: none at 4.8 s, one at 5.2 s. Another 60 s would bring twelve
    // more, but the tenth is the last.
    world_.Run(4.8);
    EXPECT_EQ(Lying(), 0);
    world_.Run(0.4);
    EXPECT_EQ(Lying(), 1);
    world_.Run(60);
    EXPECT_EQ(Lying(), 10);
    for (const auto& piece : Garbages().garbages) {
        EXPECT_EQ(piece->gameObject().tag, "garbage");
        EXPECT_EQ(piece->transform().parent(), &Garbages().transform());
        EXPECT_EQ(piece->transform().position().z, -5);
    }

    Garbages().RecycleGarbage(*Garbages().garbages.front());
    EXPECT_EQ(Lying(), 9);
    // The spawn timer does not restart when a piece is removed, so the wait is anything up to one
    // full step; 5.1 s covers the longest.
    ASSERT_TRUE(world_.RunUntil([&] { return Lying() == 10; }, 5.1));
    world_.Run(10);
    EXPECT_EQ(Lying(), 10);
}

class GarbagePrestigeTest : public GarbageTest {
protected:
    // One prestige short of the limit, so that adding a single point in the test is enough to set
    // the spawning off.
    GarbagePrestigeTest() : GarbageTest({{"PlayerPrestige", "99"}}) {}
};

TEST_F(GarbagePrestigeTest, ASalonBelowAHundredPrestigeStaysClean) {
    Start();
    world_.Run(30);
    EXPECT_EQ(Lying(), 0);
    // The limit is read at each spawn step and not just at the start, so the next step already
    // drops a piece.
    world_.beans().AddPlayerPrestige(1);
    ASSERT_TRUE(world_.RunUntil([&] { return Lying() == 1; }, 5.1));
}

// The first spawn step after the start, against the time of the last spawn as saved.
struct SavedSpawnTime {
    const char* saved;
    int pieces;
};

class GarbageRefillTest : public ::testing::TestWithParam<SavedSpawnTime> {};

TEST_P(GarbageRefillTest, MoreThanAnHourSinceTheLastPieceFillsTheFloorAtOnce) {
    testsupport::SalonWorld world({{"PlayerPrestige", "100"}, {"LastGarbageSpawnTime", GetParam().saved}});
    world.Start();
    world.StopSpawning();
    GarbageManager& garbage = *GarbageManager::Instance();
    // Stops at the first step that leaves a piece, before a second step could add to the count:
    // ten means a refill, one an ordinary spawn.
    ASSERT_TRUE(world.RunUntil([&] { return !garbage.garbages.empty(); }, 5.1));
    EXPECT_EQ(int(garbage.garbages.size()), GetParam().pieces);
    // The time of this step is kept, in the fixed date form (to the second).
    EXPECT_LT(world.engine().clock().Now().SecondsSince(GarbageManager::lastGarbageTime()), 1);
}

// The first step comes about five seconds after the start at 09:00:00. A saved 08:00:00 is then
// some 3,605 s old, just over the hour, and fills the floor; 08:30:00 is about half an hour old
// and brings one piece.
INSTANTIATE_TEST_SUITE_P(Saved, GarbageRefillTest,
                         ::testing::Values(SavedSpawnTime{"01/01/2026 07:00:00", 10},  // two hours closed
                                           SavedSpawnTime{"01/01/2026 08:00:00", 10},  // a little over an hour
                                           SavedSpawnTime{"01/01/2026 08:30:00", 1},
                                           SavedSpawnTime{"01/01/2026 10:00:00", 1},   // in the future
                                           SavedSpawnTime{"31.12.2025 07:00", 1},      // unreadable: now
                                           SavedSpawnTime{"", 1}));

TEST(GarbageRefill, IsDueOnlyWhenMoreThanAnHourHasPassed) {
    const platform::DateTime last = platform::DateTime::FromParts(2026, 1, 1, 8, 0, 0);
    struct Case {
        double later;
        bool due;
    };
    // The limit is strict: exactly 3,600 s is not due, a thousandth more is. A last time that lies
    // in the future gives a negative span and is never due.
    for (const Case& c : {Case{3600, false}, Case{3600.001, true}, Case{3599, false}, Case{7200, true},
                          Case{-7200, false}})
        EXPECT_EQ(GarbageManager::RefillDue(last.AddSeconds(c.later), last), c.due) << c.later;
}

// A salon without the prestige for garbage of its own: the tests place each piece.
class CleanSalonTest : public GarbageTest {
protected:
    CleanSalonTest() : GarbageTest(nlohmann::json::object()) {}
};

TEST_F(CleanSalonTest, APieceSendsAQueuedGuestWithinTwoUnitsAwayOnceAndLeavesOthersBe) {
    Start();
    // Guests already present would blur the count of scared ones, so they are removed and a frame
    // is run before the test's own are placed.
    for (Tourist* arrival : world_.guests().GetEnumerator()) world_.engine().Destroy(arrival->gameObject());
    world_.Step();
    GuestQueue& line = *world_.Get<HaircutServer>("Barber").queue;
    Tourist& queued = world_.NewGuest(100, line.Slot(0));
    line.Enqueue(queued);
    Tourist& behind = world_.NewGuest(100, line.Slot(1));
    line.Enqueue(behind);
    // Stands 2.9 units from the piece and in no queue, so it must not be sent away.
    Tourist& stroller = world_.NewGuest(100, line.Slot(0) + platform::Vec2{-1, 0});
    (void)stroller;
    PieceAt(line.Slot(0) + platform::Vec2{1.9f, 0});  // the one behind is 2.1 away

    world_.Run(2.1);
    EXPECT_FALSE(line.Contains(queued));
    // Both sides of the link have to go: the line no longer lists the guest and the guest no
    // longer refers to the line.
    EXPECT_FALSE(queued.currentQueue);
    EXPECT_TRUE(line.Contains(behind));
    // One guest so far, although two more stand nearby; the dialog box checked next has to follow
    // this same guest.
    EXPECT_EQ(world_.engine().Module<platform::RunStats>()->Get("guestsScared"), 1);
    EXPECT_TRUE(std::any_of(DialogManager::aliveDialogBox.begin(), DialogManager::aliveDialogBox.end(),
                            [&](const auto& box) { return box && box->follow.Get() == &queued.gameObject(); }));

    // The one behind moved up into reach; the one walking off is not picked again.
    world_.Run(2);
    EXPECT_FALSE(line.Contains(behind));
    // Six more seconds leave the count at 2: one for each queued guest, none for the stroller and
    // no repeats.
    world_.Run(6);
    EXPECT_EQ(world_.engine().Module<platform::RunStats>()->Get("guestsScared"), 2);
}

TEST_F(CleanSalonTest, TheNearestPieceIsFoundAndTheOlderOneOfTwoAsNear) {
    Start();
    Garbage& first = PieceAt({2, 0});
    Garbage& second = PieceAt({-2, 0});
    Garbage& third = PieceAt({0, 3});
    platform::GameObject& cleaner = world_.engine().CreateObject("Cleaner");
    struct Case {
        platform::Vec2 at;
        Garbage* nearest;
    };
    // From (0, 0) the first two pieces are both 2 away and the older wins. From (-1, 0) the second
    // is 1 away against 3 for the first. From (0, 2) the third is 1 away and the others about 2.8.
    for (const Case& c : {Case{{0, 0}, &first}, Case{{-1, 0}, &second}, Case{{0, 2}, &third}}) {
        cleaner.transform().SetPosition({c.at.x, c.at.y, 0});
        EXPECT_EQ(Garbages().FindNearbyGarbage(cleaner.transform()), c.nearest) << c.at.x << "," << c.at.y;
    }
    Garbages().RecycleGarbage(first);
    // No frame has run since the first removal, so the reference can still be used; the repeat
    // must not take out another piece.
    Garbages().RecycleGarbage(first);  // no longer listed: ignored
    cleaner.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Garbages().FindNearbyGarbage(cleaner.transform()), &second);
    world_.Step();
    EXPECT_EQ(Lying(), 2);
}

TEST_F(CleanSalonTest, ATapRemovesThePieceWithItsEffect) {
    Start();
    Garbage& piece = PieceAt({1, 1});
    piece.OnColliderRelease();
    EXPECT_TRUE(piece.isCollected);
    EXPECT_TRUE(Garbages().garbages.empty());
    // The effect is a separate object at the piece's place, so it can outlast the piece; a second
    // later it has removed itself.
    platform::GameObject* effect = world_.engine().FindPath("GarbageEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().x, 1, 1e-4);
    world_.Run(1);
    EXPECT_EQ(world_.engine().FindPath("GarbageEffect"), nullptr);  // played once, then gone
}

TEST_F(CleanSalonTest, TheCleanerAtWorkSweepsTheNearestPieceAway) {
    Start();
    Garbage& piece = PieceAt({2, -3});
    platform::Handle<Garbage> watched = piece;
    // Hiring is all the test does; finding the piece, walking there and sweeping are left to the
    // cleaner, within 30 s.
    world_.beans().SetEmployeeLv(200, 1);  // the cleaner, hired and at work at once
    ASSERT_TRUE(world_.RunUntil([&] { return Garbages().garbages.empty(); }, 30));
    EXPECT_FALSE(watched);
    // The wait ends as soon as the list is empty, so the short-lived effect is still there to be
    // found.
    EXPECT_NE(world_.engine().FindPath("GarbageEffect"), nullptr);
}

}  // namespace
