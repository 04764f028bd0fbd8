/*
 * Runs the achievement book inside a PlayerStateWorld with a small Achieve table. Counters are
 * raised through static AchieveManager calls, then tiers are claimed and the results read back
 * from the manager or from the saved text. Calling Start again on the same world makes the manager
 * load whatever the store holds at that moment, which is how the saved-progress cases work.
 */
#include <gtest/gtest.h>

#include "core/NotFoundKeyException.h"
#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

// Group 10 has tiers 10 and 50; group 20 follows the level of decoration 200.
class AchieveBook : public ::testing::Test {
protected:
    AchieveBook() {
        // The table is put in place before Start, since the records written at startup are built
        // from its groups.
        world_.Table("Achieve", R"([{"ID":1,"Group":10,"Task":10,"Reward":5,"RewardType":1,"Description":"key_a"},)"
                                R"({"ID":2,"Group":10,"Task":50,"Reward":9,"RewardType":1,"Description":"key_a"},)"
                                R"({"ID":3,"Group":20,"Task":1,"OtherGroup":200,"TaskType":13}])");
        world_.Start();
    }
    AchieveManager& book() { return world_.achievements(); }

    PlayerStateWorld world_;
};

TEST_F(AchieveBook, AFirstStartWritesOneFreshRecordPerGroup) {
    // Compares the saved text exactly, so field order and the spelling of each key are part of
    // what is checked.
    EXPECT_EQ(world_.store().GetString("AchieveBeanList"),
              R"({"10":{"value":0,"taskProgress":0,"Geted":false},"20":{"value":0,"taskProgress":0,"Geted":false}})");
}

// Claiming moves to the next tier but doesn't spend the counter. 9 + 1 reaches the first tier,
// which pays type 1, amount 5; the same 10 then reads 10/50, a fill of 0.2. Adding 50 gives 60/50,
// where the text shows the overshoot but the fill stops at 1.
TEST_F(AchieveBook, TiersAreClaimedOneAfterAnotherAsTheCounterReachesThem) {
    AchieveManager::UpdateAchieve("10", 9);
    EXPECT_FALSE(book().CanGetReward(10));
    EXPECT_EQ(book().GetAchieveProgressTxt("10"), "9/10");
    EXPECT_FLOAT_EQ(book().GetAchieveFillAmount("10"), 0.9f);
    AchieveManager::UpdateAchieve("10", 1);
    ASSERT_TRUE(book().CanGetReward(10));
    EXPECT_EQ(book().GetRewarde("10"), (std::array<int32_t, 2>{1, 5}));
    EXPECT_EQ(book().GetAchieveProgressTxt("10"), "10/50");
    EXPECT_FLOAT_EQ(book().GetAchieveFillAmount("10"), 0.2f);
    AchieveManager::UpdateAchieve("10", 50);
    book().GetRewarde("10");
    EXPECT_TRUE(book().GetAchieveDone("10"));
    EXPECT_FALSE(book().CanGetReward(10));
    EXPECT_EQ(book().GetAchieveProgressTxt("10"), "60/50");
    EXPECT_FLOAT_EQ(book().GetAchieveFillAmount("10"), 1.0f);
    // With the last tier claimed there is no row left to pay out, so a further claim throws just
    // as an unknown group does.
    EXPECT_THROW(book().GetRewarde("10"), NotFoundKeyException);
    EXPECT_THROW(AchieveManager::UpdateAchieve("999", 1), NotFoundKeyException);
}

TEST_F(AchieveBook, CountersStopAtTheirTopAndLevelGroupsFollowTheirLevelOnly) {
    // 3,000,000,000 is already above INT32_MAX (2,147,483,647), so the value must be held at the
    // top instead of wrapping to a negative number.
    AchieveManager::UpdateAchieve("10", 3'000'000'000);
    AchieveManager::UpdateAchieve("10", 3'000'000'000);
    EXPECT_EQ(book().GetAchieveBeans().Find("10")->value, INT32_MAX);
    AchieveManager::UpdateAchieve("20", 5);
    EXPECT_EQ(book().GetAchieveBeans().Find("20")->value, 0);
    world_.beans().SetAdornLv(200, 3);
    // The key is the decoration group from OtherGroup, not achievement group 20. The counter takes
    // the decoration's level, 3, although the amount passed is 0.
    AchieveManager::UpdateAchieveAdornEx("200", 0);
    EXPECT_EQ(book().GetAchieveBeans().Find("20")->value, 3);
}

TEST_F(AchieveBook, SavedProgressComesBackAndGroupsTheTableLostAreLeftOut) {
    // The fields are in another order than the manager writes them and "Geted" is absent; loading
    // must accept both.
    world_.store().SetString("AchieveBeanList", R"({"10":{"taskProgress":1,"value":12},"77":{"value":4}})");
    world_.Start();
    EXPECT_EQ(book().GetTaskProgress("10"), 1);
    EXPECT_EQ(book().GetAchieveBeans().Find("10")->value, 12);
    EXPECT_EQ(book().GetAchieveBeans().Find("77"), nullptr);
    // Text that isn't valid JSON must not stop the start: group 10 begins again from 0.
    world_.store().SetString("AchieveBeanList", "{oops");
    world_.Start();
    EXPECT_EQ(book().GetAchieveBeans().Find("10")->value, 0);
}

}  // namespace
}  // namespace Vexel
