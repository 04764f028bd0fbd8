/*
 * Checks when the reward for a customer group's first visit may be collected, into which balance
 * it goes and that it is paid only once. Each case alters a copy of a real customer row, marks the
 * visit if asked and collects twice; the last test covers rows that have nothing to pay.
 */
#include <gtest/gtest.h>

#include "support/PlayerStateWorld.h"
#include "upgrades/FirstVisitReward.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

struct RewardCase {
    const char* name;
    int32_t reward;
    int32_t type;
    bool attended;
    // Empty when Collect must refuse.
    std::optional<int64_t> paid;
    // Silver and gold are final balances, while prestige is the gain. The player starts with 200
    // silver, so a reward of 50 ends at 250.
    int64_t silver;
    int64_t gold;
    int64_t prestige;
};

class FirstVisitRewardTable : public ::testing::TestWithParam<RewardCase> {};

TEST_P(FirstVisitRewardTable, PaysItsCurrencyOnceAfterTheFirstVisit) {
    const RewardCase& c = GetParam();
    PlayerStateWorld world;
    BeanManager& beans = world.Start();
    // A copy, so changing the reward and type leaves the loaded table alone.
    Customer row = world.data().GetAllCustomer().front();
    row.reward = c.reward;
    row.type = c.type;
    if (c.attended) beans.SetCustomerAttended(row.Group);
    const int64_t prestige = beans.GetPlayerPrestige();
    EXPECT_EQ(FirstVisitReward::Collect(row, beans), c.paid);
    // The second tap, from either window, finds it collected.
    EXPECT_EQ(FirstVisitReward::Collect(row, beans), std::nullopt);
    EXPECT_EQ(beans.GetPlayerSilver(), c.silver);
    EXPECT_EQ(beans.GetPlayerGold(), c.gold);
    EXPECT_EQ(beans.GetPlayerPrestige() - prestige, c.prestige);
    // A refused reward must not be marked as collected, or a group not yet visited would lose it
    // for good.
    EXPECT_EQ(beans.GetCustomerGetedReward(row.Group), c.paid.has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstVisitRewardTable,
                         ::testing::Values(RewardCase{"Silver", 50, 0, true, 50, 250, 0, 0},
                                           RewardCase{"Gold", 50, 1, true, 50, 200, 50, 0},
                                           RewardCase{"Prestige", 7, 2, true, 7, 200, 0, 7},
                                           RewardCase{"UnknownCurrency", 50, 3, true, std::nullopt, 200, 0, 0},
                                           RewardCase{"NoReward", -1, 0, true, std::nullopt, 200, 0, 0},
                                           RewardCase{"NotVisitedYet", 50, 0, false, std::nullopt, 200, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// SettleUnpayable marks a reward of -1 as collected without paying. The first call comes before
// the visit and must change nothing; the same call after the visit sets the mark.
TEST(FirstVisitReward, AGroupWithNothingToPayIsSettledOnceItHasVisited) {
    PlayerStateWorld world;
    BeanManager& beans = world.Start();
    Customer row = world.data().GetAllCustomer().front();
    row.reward = -1;
    FirstVisitReward::SettleUnpayable(row, beans);
    EXPECT_FALSE(beans.GetCustomerGetedReward(row.Group));
    beans.SetCustomerAttended(row.Group);
    FirstVisitReward::SettleUnpayable(row, beans);
    EXPECT_TRUE(beans.GetCustomerGetedReward(row.Group));
}

}  // namespace
}  // namespace Vexel
