/*
 * Plays a salon on simulated time and counts the guests present, to check when the guest manager
 * lets new ones in, unlocks customer groups, sends guests out and finds those nearby. Regular
 * arrivals depend on room in the barber's line, while bonus guests come from a pending amount that
 * is used up even when the regular routine is stopped or the tutorial is on. Tests that need a
 * known set of guests stop spawning and place their own.
 */
#include <gtest/gtest.h>

#include "platform/RunStats.h"
#include "salon/HaircutServer.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "support/SalonWorld.h"
#include "world/WatchArea.h"

using namespace Vexel;

namespace {

const nlohmann::json FirstChair = {{"Adorn", {{"200", {{"AdornGroup", 200}, {"AdornLevel", 1}}}}}};

class SpawnerTest : public ::testing::Test {
protected:
    // The saved keys must be given at construction because the world is built from them. A derived
    // fixture passes its own to begin from another save.
    explicit SpawnerTest(nlohmann::json keys = FirstChair) : world_(std::move(keys)) {}

    size_t Present() { return world_.guests().GetEnumerator().size(); }
    GuestQueue& BarberLine() { return *world_.Get<HaircutServer>("Barber").queue; }

    testsupport::SalonWorld world_;
};

TEST_F(SpawnerTest, AGuestArrivesEveryTenSecondsWhileTheBarberLineHasRoom) {
    world_.Start();
    ASSERT_EQ(Present(), 1u);  // the first one comes at the end of the salon's first frame
    world_.Run(9.9);
    EXPECT_EQ(Present(), 1u);
    world_.Run(0.2);
    EXPECT_EQ(Present(), 2u);

    // Setting the capacity to the present count makes the line full without moving anybody. The 25
    // seconds cover two more intervals, yet only one guest comes when room returns, so missed
    // arrivals do not pile up.
    BarberLine().Capacity = BarberLine().QueueCount();
    world_.Run(25);
    EXPECT_EQ(Present(), 2u);
    BarberLine().Capacity = 8;
    world_.Step();
    EXPECT_EQ(Present(), 3u);  // at once when there is room again
    world_.Run(9.9);
    EXPECT_EQ(Present(), 3u);  // then the full interval
}

TEST_F(SpawnerTest, PendingBonusGuestsComeTwoSecondsApart) {
    world_.Start();
    // With the regular routine stopped, each new guest counted below is a bonus guest.
    world_.guests().StopRoutine(world_.guests().defaultSpawn);
    const size_t before = Present();
    world_.guests().AddBonusGuest(6);
    world_.Step();
    EXPECT_EQ(Present(), before + 1);
    world_.Run(9.9);
    // The first comes on the first frame and the next four near 2, 4, 6 and 8 seconds, which makes
    // five. The sixth follows near 10, and the last wait shows that none comes after it.
    EXPECT_EQ(Present(), before + 5);
    world_.Run(2);
    EXPECT_EQ(Present(), before + 6);
    world_.Run(4);
    EXPECT_EQ(Present(), before + 6);
    EXPECT_EQ(world_.guests().bonusGuestAmount, 0);
}

class TutorialSpawnerTest : public SpawnerTest {
protected:
    TutorialSpawnerTest() : SpawnerTest({{"GUIDE", 3}}) {}
};

TEST_F(TutorialSpawnerTest, DuringTheTutorialOnlyBonusGuestsArrive) {
    world_.Start();
    world_.Run(15);
    EXPECT_EQ(Present(), 0u);
    world_.guests().AddBonusGuest(2);
    // Three seconds are enough for both guests, one at once and one two seconds later.
    world_.Run(3);
    EXPECT_EQ(Present(), 2u);
}

TEST_F(SpawnerTest, CustomerGroupsUnlockWhenPrestigeHairstyleLetterAndDecorationAllowIt) {
    world_.EditTable("Customer", [](nlohmann::json& rows) {
        for (auto& row : rows) {
            // Group 1000 asks for hairstyle 200 and 30 prestige, with -1 switching off the letter
            // and decoration conditions. Group 1100 has no hairstyle condition, so its 999
            // prestige must not hold it back.
            if (row["Group"] == 1000) {
                row["UnlockHair"] = 200;
                row["UnlockPrestige"] = 30;
                row["UnlockLetter"] = -1;
                row["UnlockAdorn"] = "-1";
            }
            if (row["Group"] == 1100) {
                row["UnlockHair"] = -1;
                row["UnlockPrestige"] = 999;
                row["UnlockLetter"] = -1;
                row["UnlockAdorn"] = "-1";
            }
        }
    });
    world_.Start();
    BeanManager& beans = world_.beans();
    auto unlocked = [&](int group) { return beans.GetCustomerUnlock(group); };
    // The two waits bracket the first unlocking, which falls between 3.5 and 4.5 seconds after the
    // start.
    world_.Run(3.5);
    EXPECT_FALSE(unlocked(1100));
    world_.Run(1);
    EXPECT_TRUE(unlocked(1100));  // no hairstyle claim: prestige is not asked for either
    EXPECT_FALSE(unlocked(1000));
    beans.AddPlayerPrestige(30);
    world_.Run(10);
    EXPECT_FALSE(unlocked(1000));  // hairstyle 200 is still unresearched
    beans.SetHairLv(200, 1);
    world_.Run(10);
    EXPECT_TRUE(unlocked(1000));
}

TEST_F(SpawnerTest, ALeavingGuestWalksToTheEntranceAndIsRemovedThere) {
    world_.Start();
    world_.StopSpawning();
    Tourist& guest = world_.NewGuest(100, {0, -5});
    // The handle turns empty once the guest is destroyed, which the plain reference cannot show.
    platform::Handle<Tourist> watched = guest;
    world_.guests().GuestLeave(guest);
    const WatchArea& entrance = world_.Get<WatchArea>("Areas/Spawn");
    const platform::Vec2 goal = guest.character->navAgent->destination;
    // Corners 0 and 1 bound the area in x, and corners 3 and 0 bound it in y.
    EXPECT_GE(goal.x, entrance.worldPoints[0].x);
    EXPECT_LE(goal.x, entrance.worldPoints[1].x);
    EXPECT_GE(goal.y, entrance.worldPoints[3].y);
    EXPECT_LE(goal.y, entrance.worldPoints[0].y);
    // The counter is read after the order to leave, so the increase checked below belongs to the
    // removal at the entrance.
    const int64_t left = world_.session().stats().Get("guestsLeft");
    ASSERT_TRUE(world_.RunUntil([&] { return !watched; }, 20));
    EXPECT_EQ(world_.session().stats().Get("guestsLeft"), left + 1);
    for (Tourist* present : world_.guests().GetEnumerator()) EXPECT_NE(present, &guest);
}

TEST_F(SpawnerTest, NearbyGuestsAreFoundInTheOrderTheyCameUpToTheAmountAsked) {
    world_.Start();
    world_.StopSpawning();
    std::vector<Tourist*> near;
    // The six stand at x -6 to -4.5, all within 2 of the centre at -5. The nearest are the fourth
    // and fifth, so expecting the first four shows that order of arrival counts and not distance.
    for (int i = 0; i < 6; ++i) near.push_back(&world_.NewGuest(100, {-6.0f + 0.3f * float(i), -8}));
    world_.NewGuest(100, {3, -8});
    auto& center = world_.engine().CreateObject("Garbage");
    center.transform().localPosition = {-5, -8, 0};
    const std::vector<Tourist*> found = world_.guests().FindVicinalTourist(center.transform(), 2, 4);
    EXPECT_EQ(found, (std::vector<Tourist*>{near[0], near[1], near[2], near[3]}));
}

}  // namespace
