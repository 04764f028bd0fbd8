/*
 * Runs single player-state operations on a freshly started game and checks the refusals, limits
 * and side effects that callers rely on. PlayerStateWorld supplies the data tables, a preference
 * store and a clock the test can move; its Start() returns the BeanManager the operations are
 * called on. A test changes state through that manager, or writes a record directly to reach a
 * limit, then reads the result back through getters and, where persistence matters, from the
 * stored text. Currency starts at 200 silver, which the wallet and payment numbers build on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

class PlayerStateOperations : public ::testing::Test {
protected:
    PlayerStateOperations() : beans_(world_.Start()) {}

    // Must stay declared before beans_: members are built in declaration order, and beans_ is
    // bound to what world_.Start() returns.
    PlayerStateWorld world_;
    BeanManager& beans_;
};

// One call of AddPlayerCurrency on a new game: a negative amount spends, and silverAfter is the
// silver expected both in memory and in the store, also when the call is refused.
struct WalletCase {
    const char* name;
    int32_t type;
    int64_t amount;
    bool accepted;
    int64_t silverAfter;
};

class Wallet : public PlayerStateOperations, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(Wallet, SpendsAtMostTheBalanceAndNeverWraps) {
    const WalletCase& c = GetParam();
    EXPECT_EQ(beans_.AddPlayerCurrency(c.type, c.amount), c.accepted);
    EXPECT_EQ(beans_.GetPlayerSilver(), c.silverAfter);
    EXPECT_EQ(world_.store().GetString("PlayerSilver"), std::to_string(c.silverAfter));
}

// Spending 200 of 200 leaves 0, while 201 is refused and leaves 200. INT64_MIN has no positive
// counterpart in int64_t, so a balance check that negated the amount would overflow. A gain of
// INT64_MAX on top of 200 is accepted and stops at INT64_MAX instead of wrapping to a negative
// balance.
INSTANTIATE_TEST_SUITE_P(Cases, Wallet,
                         ::testing::Values(WalletCase{"SpendAll", 0, -200, true, 0},
                                           WalletCase{"SpendMore", 0, -201, false, 200},
                                           WalletCase{"AddNothing", 0, 0, true, 200},
                                           WalletCase{"SpendTheMostNegative", 0, INT64_MIN, false, 200},
                                           WalletCase{"GainPastTheTop", 0, INT64_MAX, true, INT64_MAX},
                                           WalletCase{"UnknownCurrency", 3, 50, false, 200},
                                           WalletCase{"GoldIsNotSilver", 1, 50, true, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerStateOperations, TheAdvertCountOfADayEndsAtMidnightEvenWithoutARestart) {
    beans_.AddAdusedCount();
    beans_.AddAdusedCount();
    world_.clock().Advance(3600);  // still the same day
    EXPECT_EQ(beans_.GetAdUsedCount(), 2);
    // Five minutes past the next midnight, in the same running world, so the count has to end by
    // the clock and not by a new start.
    world_.clock().Set(PlayerStateWorld::DefaultStart().Date().AddDays(1).AddMinutes(5));
    EXPECT_EQ(beans_.GetAdUsedCount(), 0);
    EXPECT_EQ(world_.store().GetInt("ADUSEDCOUND"), 0);
    beans_.AddAdusedCount();
    EXPECT_EQ(beans_.GetAdUsedCount(), 1);
}

TEST_F(PlayerStateOperations, GainsBeyondThirtyTwoBitsCountInFullTowardAchievementsAndDailyTasks) {
    ASSERT_TRUE(beans_.AddPlayerPrestige(35));
    const int64_t gain = 5'000'000'000;  // its low 32 bits would read as 705 032 704
    ASSERT_TRUE(beans_.AddPlayerSilver(gain));
    // Progress stops at INT32_MAX (2,147,483,647) when the gain is larger, so a huge gain cannot
    // show up as a small one.
    EXPECT_EQ(world_.achievements().GetAchieveBeans().Find("100")->value, INT32_MAX);
    for (const auto& [id, task] : beans_.GetTodayTaskBean()) {
        if (task.TaskType == 5) {
            EXPECT_EQ(task.CurrentValue, INT32_MAX);
        }
    }
}

TEST_F(PlayerStateOperations, PayingAndReceivingReachTheStoreTogetherOrNotAtAll) {
    const int32_t group = world_.data().GetAllProducts().front().Group;
    const int32_t level = world_.data().GetAllProducts().front().Level;
    // The callback's bool tells PayAnd whether anything was received; false means the payment must
    // not stand.
    const auto addOne = [&] { return beans_.AddBagBeanNum(group, level, 1, 1); };
    EXPECT_TRUE(beans_.PayAnd(0, 150, addOne));
    EXPECT_EQ(beans_.GetPlayerSilver(), 50);
    EXPECT_EQ(beans_.GetBagBeanNum(group, level), 1);
    // Only 50 silver is left of the 200, so a second price of 150 is refused and the bag count
    // stays at 1.
    EXPECT_FALSE(beans_.PayAnd(0, 150, addOne));
    EXPECT_EQ(beans_.GetBagBeanNum(group, level), 1);
    // Nothing received, or a failure while receiving, takes the payment back.
    beans_.GetBagBean(group, level).Number = 9999;
    // The bag is at its limit of 9999, so addOne returns false and the 20 silver is back: the
    // balance is 50, not 30.
    EXPECT_FALSE(beans_.PayAnd(0, 20, addOne));
    // The unknown bag record throws inside the callback. PayAnd lets the exception through to the
    // caller, yet the balance in memory and in the store is still 50.
    EXPECT_THROW(beans_.PayAnd(0, 20, [&] { return beans_.GetBagBean(-5, -5).Number > 0; }), NotFoundKeyException);
    EXPECT_EQ(beans_.GetPlayerSilver(), 50);
    EXPECT_EQ(world_.store().GetString("PlayerSilver"), "50");
}

TEST_F(PlayerStateOperations, TheBagRefusesUnitsItCannotHoldInsteadOfDroppingThem) {
    const Product& product = world_.data().GetAllProducts().front();
    // A reference to the live record, so the test can set the count directly and see what each
    // call leaves in it.
    BagBean& bean = beans_.GetBagBean(product.Group, product.Level);
    bean.Number = 9998;
    // 9998 + 5 would pass 9999, so the whole addition is refused; the one unit that would fit is
    // not added either.
    EXPECT_FALSE(beans_.AddBagBeanNum(product.Group, product.Level, 5, 0));
    EXPECT_EQ(bean.Number, 9998);
    EXPECT_TRUE(beans_.AddBagBeanNumByProduct(product.Group, product.Level, 1));
    EXPECT_EQ(bean.Number, 9999);
    bean.Number = 1;
    // Taking 2 from 1 would go below zero, so it is refused in full as well.
    EXPECT_FALSE(beans_.AddBagBeanNum(product.Group, product.Level, -2, 1));
    EXPECT_EQ(bean.Number, 1);
}

TEST_F(PlayerStateOperations, AMainTaskClaimedOnceStaysClaimedWhileItsGoalHolds) {
    // Main tasks 0 and 4 ask for decorations 200 and 300 at level 1.
    beans_.SetAdornLv(200, 1);
    beans_.SetAdornLv(300, 1);
    beans_.SetMainTaskFinish(0, true);
    beans_.SetMainTaskGetReward(0, true);
    // Progress is judged again with both decorations at level 1. Task 0 keeps its claimed reward,
    // and task 4 becomes finished without being set by hand, its reward still unclaimed.
    beans_.AddMainTaskProgress(0, 1);
    EXPECT_TRUE(beans_.GetMainTaskGetReward(0));
    EXPECT_TRUE(beans_.GetMainTaskFinish(4));
    EXPECT_FALSE(beans_.GetMainTaskGetReward(4));
}

TEST_F(PlayerStateOperations, ShelfUseAndProductionTimesAreStoredAtOnce) {
    ASSERT_TRUE(beans_.AddProductToPlatform(1, world_.data().GetAllProducts().front()));
    EXPECT_FALSE(beans_.AddProductUsedNum(1, 3, 3));
    // Using the product up empties the shelf list, and the stored text shows it without a separate
    // save call.
    EXPECT_EQ(world_.store().GetString("ProductBean"), "[]");
    // The world's clock stands at 10:00, so five minutes later is written as 10:05:00.
    beans_.SetAdornProductTime(2800, world_.clock().Now().AddMinutes(5));
    EXPECT_NE(world_.store().GetString("Adorn").find("\"ProductTime\":\"03/07/2026 10:05:00\""), std::string::npos);
}

TEST_F(PlayerStateOperations, TheWishingPoolHandsOutFreeWishesThenAdvertWishes) {
    beans_.SetAdornLv(BeanManager::PARYGROUP, 1);
    std::optional<ParyContext> free = beans_.GetPrayContext();
    ASSERT_TRUE(free);
    EXPECT_EQ(free->Type, 0);
    EXPECT_EQ(free->Count, 1);
    // Records the free wish as used, so the next context is of type 1 and offers two.
    beans_.SetParyContext({0, 0, 1});
    std::optional<ParyContext> advert = beans_.GetPrayContext();
    EXPECT_EQ(advert->Type, 1);
    EXPECT_EQ(advert->Count, 2);
}

TEST_F(PlayerStateOperations, TheLastMissingSpiceOfAFormulaMakesThePerfumeKnown) {
    // Perfume 0 is made of spices 0, 2 and 3.
    beans_.AddOneSpices(0);
    beans_.AddOneSpices(2);
    EXPECT_FALSE(beans_.GetPerfumeGetted(0));
    beans_.AddOneSpices(3);
    EXPECT_TRUE(beans_.GetPerfumeGetted(0));
    // Spice 1 was never added, so there is nothing to take; spice 3 goes from 1 to 0.
    EXPECT_FALSE(beans_.SubOneSpices(1));
    EXPECT_TRUE(beans_.SubOneSpices(3));
    EXPECT_EQ(beans_.GetSpicesNum(3), 0);
}

// The researched hairstyles are read as they are when walked, not when asked for.
TEST_F(PlayerStateOperations, TheUnlockedHairstylesAreTheLevelsAtTheTimeTheyAreWalked) {
    // Obtained once, before the level changes, and walked twice through groups(). A list copied at
    // this point would miss the hairstyle researched in between.
    auto unlocked = beans_.GetUnlockedHair();  // a filtered view is walked through a non-const handle
    const auto groups = [&unlocked] {
        std::vector<int32_t> found;
        for (const HairBean::Hair* hair : unlocked) found.push_back(hair->HairGroup);
        return found;
    };
    // Picks the first hairstyle still at level 0; -1 means none was found, which would leave the
    // test nothing to unlock.
    int32_t locked = -1;
    for (const auto& [key, hair] : beans_.HairBeans)
        if (hair.HairLevel() == 0 && locked < 0) locked = hair.HairGroup;
    ASSERT_GE(locked, 0) << "a fresh game has a hairstyle still to research";
    const std::vector<int32_t> before = groups();
    EXPECT_EQ(std::count(before.begin(), before.end(), locked), 0);
    beans_.SetHairLv(locked, 1);
    const std::vector<int32_t> after = groups();
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), locked), 1);
}

// A resource key of the Resource table loads the packaged resource at its path as the type asked.
TEST(ResourceKeys, LoadThePackagedResourceAtTheirPathAsTheTypeAsked) {
    PlayerStateWorld world;
    // The table is put in place before Start(), so that the lookups below see these two rows.
    world.Table("Resource", R"([{"ID": 0, "Key": "Silver", "Path": "Textures/Res/Custom/keren_100"},
                                {"ID": 1, "Key": "Gold", "Path": "Textures/Nothing/Here"}])");
    world.Start();
    const DataManager& data = DataManager::Instance();
    const auto icon = data.GetRes<platform::Sprite>("Silver");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->path, "Textures/Res/Custom/keren_100");
    // A known key gives null when its path holds no resource of the requested type, as here, or
    // nothing at all, as for "Gold". Only a key missing from the table throws.
    EXPECT_EQ(data.GetRes<platform::Prefab>("Silver"), nullptr) << "no template lies at a picture's path";
    EXPECT_EQ(data.GetRes<platform::Sprite>("Gold"), nullptr);
    EXPECT_THROW(data.GetRes<platform::Sprite>("Bronze"), NotFoundKeyException);
}

}  // namespace
}  // namespace Vexel
