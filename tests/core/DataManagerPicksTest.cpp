/*
 * Pins down the table store's drawing rules: weighted rolls, the wait between appointment offers,
 * auction price ranges and recipe matching. Tests that need only tables take the store from
 * BuildTables, while those that depend on player state call Start first and reach the store
 * through data(). Replaced tables and the random override are put in place before that call; the
 * clock is moved by hand afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using platform::DateTime;
using testsupport::PlayerStateWorld;

// Trying each roll from 0 to 9999 once makes the counts exact instead of statistical: a row with a
// weight of 12.5 must come up 1250 times.
TEST(WeightedRolls, OverAllTenThousandRollsEveryRowGetsItsWeightsShare) {
    PlayerStateWorld world;
    DataManager& data = world.BuildTables();
    std::map<const Product*, int> prizes;
    std::map<const Spices*, int> offers;
    for (int roll = 0; roll < 10000; ++roll) {
        ++prizes[data.GetProduct(roll)];
        // Rows are counted by address, so the store has to hand out references to its own rows; a
        // copy would not match &row below.
        ++offers[&data.GetSpicesOdd(roll)];
    }
    // The tables' percentages add up to 100.00, so nothing is left for "no prize".
    EXPECT_EQ(prizes.count(nullptr), 0u);
    // A percentage times 100 can land just under the whole number, and a plain cast would then
    // lose one.
    for (const Product& row : data.GetAllProducts())
        EXPECT_EQ(prizes[&row], int(std::lround(row.PrayOdd * 100.0))) << row.Group << "/" << row.Level;
    for (const Spices& row : data.GetAllSpices()) EXPECT_EQ(offers[&row], int(std::lround(row.Odd * 100.0))) << row.ID;
}

TEST(WeightedRolls, TheWalkTakesARowWhileTheRollLeftIsBelowItsWeight) {
    PlayerStateWorld world;
    // The weights become 2000, 3000, 5000 and 0; the quoted "30" counts like a number.
    world.Table("Product", R"([{"Group":1,"Level":1,"PrayOdd":20},{"Group":1,"Level":2,"PrayOdd":"30"},)"
                           R"({"Group":1,"Level":3,"PrayOdd":50},{"Group":1,"Level":4,"PrayOdd":0.005}])");
    world.Table("Spices", R"([{"ID":0,"Odd":40},{"ID":1,"Odd":50}])");
    DataManager& data = world.BuildTables();
    EXPECT_EQ(data.GetProduct(0)->Level, 1);
    EXPECT_EQ(data.GetProduct(1999)->Level, 1);
    // Roll 2000 leaves 0 after the first row's 2000, and 0 is below 3000, so the second row takes
    // it.
    EXPECT_EQ(data.GetProduct(2000)->Level, 2);
    EXPECT_EQ(data.GetProduct(9999)->Level, 3);
    EXPECT_EQ(data.GetProduct(10000), nullptr);  // 0.005 % weighs nothing
    EXPECT_EQ(data.GetSpicesOdd(9500).ID, 0);  // past the 9000 of all weights: the first row
    EXPECT_EQ(data.GetSpicesOdd(4000).ID, 1);
}

TEST(AppointmentOffers, AGroupIsOfferedAtMostOnceEverySixHundredSeconds) {
    PlayerStateWorld world(DateTime::FromParts(2026, 3, 7, 10, 0, 0));
    world.rangeOverride_ = [](int low, int) { return low; };  // every odds draw passes
    BeanManager& beans = world.Start();
    beans.AddPlayerPrestige(1000);
    DataManager& data = world.data();
    ASSERT_NE(data.PickAppointmentTask(100), nullptr);
    // 599 seconds after the offer is still too early; at exactly 600 the group is free again.
    world.clock().Set(DateTime::FromParts(2026, 3, 7, 10, 9, 59));
    EXPECT_EQ(data.PickAppointmentTask(100), nullptr);
    EXPECT_NE(data.PickAppointmentTask(1000), nullptr);  // another group has its own memory
    world.clock().Set(DateTime::FromParts(2026, 3, 7, 10, 10, 0));
    const AppointmentTask* offer = data.PickAppointmentTask(100);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Group, 100);
    EXPECT_EQ(data.AppointmentTaskRecords.at(100), world.clock().Now());
    // A taken appointment, or one above the player's prestige, is not offered.
    beans.GetAppointmentTaskBean(offer->ID).TaskGeted = true;
    // The flag set through the returned bean has to be the same state that the idle filter reads.
    EXPECT_TRUE(std::ranges::none_of(data.GetIdleAppointmentTasks(100), [&](auto* row) { return row->ID == offer->ID; }));
    EXPECT_EQ(data.PickAppointmentTask(424242), nullptr);
}

TEST(AuctionPrices, BidsAreDistinctSortedAndInsideTheRaisedRange) {
    PlayerStateWorld world;
    world.Table("Perfume", R"([{"ID":0,"PriceMin":100,"PriceMax":200,"SpicesID":"-1"},)"
                           R"({"ID":1,"PriceMin":10,"PriceMax":12,"SpicesID":"-1"},)"
                           R"({"ID":2,"PriceMin":30,"PriceMax":30,"SpicesID":"-1"},)"
                           R"({"ID":3,"PriceMin":50,"PriceMax":40,"SpicesID":"-1"},{"ID":48,"SpicesID":"-1"}])");
    BeanManager& beans = world.Start();
    beans.SetAdornLv(3800, 2);  // the auction house adds 10 %
    DataManager& data = world.data();
    for (int round = 0; round < 20; ++round) {
        auto [prices, highest] = data.GetRandomPrice(0, 0);
        ASSERT_GE(prices.size(), 3u);
        ASSERT_LE(prices.size(), 5u);
        EXPECT_TRUE(std::ranges::is_sorted(prices));
        EXPECT_GE(prices.front(), 110);
        // Raised by 10 %, 100 to 200 becomes 110 to 220 with the upper end left out, hence 219.
        EXPECT_LE(prices.back(), 219);
        EXPECT_EQ(highest, prices.back());
        EXPECT_LE(data.GetRandomPrice(1, 0).first.size(), 2u);  // 11 to 13: two possible prices
    }
    EXPECT_EQ(data.GetRandomPrice(2, 0).first, std::vector<int>{33});  // a single price
    auto [swapped, top] = data.GetRandomPrice(3, 0);  // a range written the wrong way round
    EXPECT_GE(swapped.front(), 44);
    EXPECT_LE(top, 54);
    EXPECT_EQ(data.GetRandomPrice(0, 7).first, std::vector<int>{-1});
}

TEST(PerfumeRecipes, OnlyTheExactMixtureInItsOrderMakesThePerfume) {
    PlayerStateWorld world;
    DataManager& data = world.BuildTables();
    // Row 48 is the answer for a text that matches no recipe, even when the right spices come in
    // reverse.
    EXPECT_EQ(data.GetPerfumeFromSpices("0,2,3").ID, 0);
    EXPECT_EQ(data.GetPerfumeFromSpices("3,2,0").ID, 48);
    EXPECT_EQ(data.GetPerfumeFromSpices("4,1,7").ID, 48);
}

}  // namespace
}  // namespace Vexel
