/*
 * Buys decorations and hairstyles against a real player state and checks that price, level and
 * prestige change together or not at all. A test may first rewrite the price of the first chair,
 * then starts the world, and then hands a table row to Buy. The row stands for the level the
 * player saw, so handing in the same row twice plays a repeated tap. The top-up advert is checked
 * on the same state, including its saved count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "upgrades/AdornPurchase.h"
#include "upgrades/HairPurchase.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "support/PlayerStateWorld.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

// A fresh game (200 silver) whose first chair, decoration 200, costs what a test says.
class Purchases : public ::testing::Test {
protected:
    // Call this before Start, so that the world is started with the changed table. Only the level
    // 0 row of group 200 is altered; the rest of the file is passed on as it is.
    void PriceFirstChair(int64_t silver, int32_t gold) {
        const std::string file = std::string(SALON_TEST_DATA_DIR) + "/Datas/Adorn.json";
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(file));
        for (auto& row : rows) {
            if (row["Group"] == 200 && row["Level"] == 0) {
                row["NormalUnlockCost"] = silver;
                row["UnlockCost"] = gold;
            }
        }
        world_.Table("Adorn", rows.dump());
    }
    BeanManager& Start() { return world_.Start(); }
    const Adorn& Chair(int level) { return *world_.data().GetAdorn(200, level); }

    PlayerStateWorld world_;
};

TEST_F(Purchases, ADecorationLevelIsPaidOnceAndBringsTheNextRowsPrestige) {
    BeanManager& beans = Start();
    const Adorn& row = Chair(0);
    const int64_t prestigeBefore = beans.GetPlayerPrestige();
    const auto bought = AdornPurchase::Buy(row);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->level, 1);
    EXPECT_EQ(bought->paid.silver, row.NormalUnlockCost);
    // The prestige comes from the row of the level reached, while the price comes from the row
    // that was handed in.
    EXPECT_EQ(bought->prestige, Chair(1).PrestigeAllVal);
    EXPECT_EQ(beans.GetAdornLv(200), 1);
    EXPECT_EQ(beans.GetPlayerSilver(), 200 - row.NormalUnlockCost);
    EXPECT_EQ(beans.GetPlayerPrestige(), prestigeBefore + Chair(1).PrestigeAllVal);
    // A second tap on the same window's button, or a stale window, holds the old row.
    ASSERT_TRUE(beans.AddPlayerSilver(100000));
    const int64_t silver = beans.GetPlayerSilver();
    // There is silver enough now, so the refusal can only come from the row: it is for level 0 and
    // the chair is already at level 1.
    EXPECT_FALSE(AdornPurchase::Buy(row));
    EXPECT_EQ(beans.GetAdornLv(200), 1);
    EXPECT_EQ(beans.GetPlayerSilver(), silver);
}

struct BothPricesCase {
    const char* name;
    int64_t gold;
    bool bought;
    int64_t silverAfter;
    int64_t goldAfter;
};

// Purchases is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BothPrices : public Purchases, public ::testing::WithParamInterface<BothPricesCase> {};

TEST_P(BothPrices, AreTakenTogetherOrNotAtAll) {
    PriceFirstChair(150, 5);
    BeanManager& beans = Start();
    ASSERT_TRUE(beans.AddPlayerGold(GetParam().gold));
    EXPECT_EQ(AdornPurchase::Buy(Chair(0)).has_value(), GetParam().bought);
    EXPECT_EQ(beans.GetAdornLv(200), GetParam().bought ? 1 : 0);
    EXPECT_EQ(beans.GetPlayerSilver(), GetParam().silverAfter);
    EXPECT_EQ(beans.GetPlayerGold(), GetParam().goldAfter);
    // The store must agree with the balance in memory. With 5 gold the sale leaves 200 - 150 = 50
    // silver; with 4 gold the silver stays at 200, although it would have covered its part.
    EXPECT_EQ(world_.store().GetString("PlayerSilver"), std::to_string(GetParam().silverAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, BothPrices,
                         ::testing::Values(BothPricesCase{"GoldShort", 4, false, 200, 4},
                                           BothPricesCase{"BothCovered", 5, true, 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Purchases, ALockedAreaIsNeverSold) {
    BeanManager& beans = Start();
    // Large balances rule out the price as the reason for the refusal. The same row sells as soon
    // as the therapeutic centre is unlocked.
    ASSERT_TRUE(beans.AddPlayerSilver(10'000'000));
    ASSERT_TRUE(beans.AddPlayerGold(10'000));
    ASSERT_TRUE(beans.AddPlayerPrestige(10'000));
    const Adorn& pool = *world_.data().GetAdorn(2500, 0);
    EXPECT_FALSE(AdornPurchase::Check(pool).canBuy);
    EXPECT_FALSE(AdornPurchase::Buy(pool));
    EXPECT_EQ(beans.GetAdornLv(2500), 0);
    beans.SetUnlockTherapeuticCentre(true);
    EXPECT_TRUE(AdornPurchase::Buy(pool));
}

TEST_F(Purchases, AHairstyleIsResearchedOnceAndAFreeOneCostsNothing) {
    BeanManager& beans = Start();
    const auto& hairs = world_.data().GetAllHairs();
    const Hair* free = nullptr;
    for (const auto& [group, rows] : hairs) {
        const Hair& first = rows.front();
        // Takes the first hairstyle that is not researched yet and whose currency type is -1, the
        // free one, so the test names no particular group.
        if (!free && beans.GetHairLv(first.Group) == 0 && first.UnlockCostType == -1) free = &first;
    }
    ASSERT_NE(free, nullptr) << "the tables hold a free hairstyle to research";
    const auto bought = HairPurchase::Buy(*free);
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->paid.Free());
    EXPECT_EQ(beans.GetHairLv(free->Group), 1);
    EXPECT_EQ(beans.GetPlayerSilver(), 200);
    EXPECT_FALSE(HairPurchase::Buy(*free));
    EXPECT_EQ(beans.GetHairLv(free->Group), 1);
}

TEST_F(Purchases, TheTopUpAddsOnlyWhatIsStillMissingAndCountsTheAdvert) {
    BeanManager& beans = Start();
    // The second argument is the whole price, not the gap: 260 against a balance of 200 adds 60.
    EXPECT_EQ(PriceDifferenceAdvert::TopUp(beans, 260), 60);
    EXPECT_EQ(beans.GetPlayerSilver(), 260);
    // The balance rose while the advert played: nothing extra is given, the advert still counts.
    EXPECT_EQ(PriceDifferenceAdvert::TopUp(beans, 100), 0);
    EXPECT_EQ(beans.GetPlayerSilver(), 260);
    EXPECT_EQ(beans.GetAdUsedCount(), 2);
    EXPECT_EQ(world_.store().GetInt("ADUSEDCOUND"), 2);
}

}  // namespace
}  // namespace Vexel
