/*
 * Sets or earns promotion levels and checks that the level, its table row and its skin agree and
 * stay inside the table. Prestige gains raise the level and save it, while a saved level outside
 * the table is read as the nearest valid one.
 */
#include <gtest/gtest.h>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "ui/PromotionLevel.h"
#include "ui/PromotionMachine.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

using PromotionLevels = testsupport::SalonWindows;

TEST_F(PromotionLevels, TheLevelAndItsSkinStayWithinTheTablesRows) {
    BeanManager& beans = *BeanManager::Instance();
    const int32_t rows = int32_t(DataManager::Instance().GetAllAdvertise().size());
    const struct {
        int32_t saved, level;
        const char* skin;
    } cases[] = {
        {0, 1, "chuandan"}, {-3, 1, "chuandan"}, {1, 1, "chuandan"}, {2, 2, "zhaopai"},
        {3, 3, "dianshi"}, {4, 4, "wangluo"}, {9, rows, "wangluo"},
    };
    for (const auto& c : cases) {
        // Skin receives the raw saved number, so it has to limit it by itself: 0 gives the first
        // skin and 9 the last.
        SCOPED_TRACE(c.saved);
        beans.SetAdvertiseLV(c.saved);
        EXPECT_EQ(PromotionLevel::Current(), c.level);
        EXPECT_EQ(PromotionLevel::Row().Level, c.level);
        EXPECT_EQ(PromotionLevel::Skin(c.saved), c.skin);
    }
}

TEST_F(PromotionLevels, APrestigeGainRaisesTheLevelPastEveryThresholdItReachesAndSavesIt) {
    BeanManager& beans = *BeanManager::Instance();
    beans.SetAdvertiseLV(1);
    beans.AddPlayerPrestige(79);
    EXPECT_EQ(beans.GetAdvertiseLV(), 1);
    // The total is now exactly 300, so reaching a threshold is enough, and one gain can climb two
    // levels.
    beans.AddPlayerPrestige(300 - 79);  // past 80 and 300 at once
    EXPECT_EQ(beans.GetAdvertiseLV(), 3);
    EXPECT_EQ(store().GetInt("Advertise", 0), 3);
    beans.AddPlayerPrestige(1'000'000);
    EXPECT_EQ(beans.GetAdvertiseLV(), 4);  // never past the last row
}

}  // namespace
