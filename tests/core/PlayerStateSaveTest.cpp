/*
 * Checks what the player state writes to the preference store and that it reads back unchanged.
 * The tests start a PlayerStateWorld, change state through its BeanManager, and inspect the raw
 * text under the keys as well as the getters. Calling Start() again on the same world loads what
 * the first game stored, which is how the round trip is made. Exact text matters because existing
 * saves have to stay readable.
 */
#include <gtest/gtest.h>

#include "support/LateGameSave.h"
#include "support/PlayerStateWorld.h"
#include "support/SavedKeys.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

TEST(PlayerStateSave, AFreshGameStartsWithTwoHundredSilverOnDayOneAndWritesEveryKey) {
    PlayerStateWorld world;
    BeanManager& beans = world.Start();
    EXPECT_EQ(beans.GetPlayerSilver(), 200);
    EXPECT_EQ(beans.GetPlayerGold(), 0);
    EXPECT_EQ(beans.GetPlayerPrestige(), 0);
    EXPECT_EQ(beans.GetPlayerLoginDays(), 1);
    EXPECT_TRUE(beans.GetplayerNewDay());
    EXPECT_EQ(BeanBaseManager::Language(), 10);
    EXPECT_FALSE(BeanBaseManager::IsMute());
    // A first start writes its defaults at once, so the later loads find every key of a full save.
    for (const std::string& key : testsupport::FullSaveKeys()) EXPECT_TRUE(world.store().HasKey(key)) << key;
    EXPECT_EQ(world.store().GetString("PlayerSilver"), "200");
    EXPECT_EQ(world.store().GetString("Sound"), "False");
    // Every group of the tables has its record, built the way a first start builds it.
    EXPECT_EQ(beans.AdornBeans.size(), world.data().GetAllAdorns().size());
    EXPECT_EQ(beans.bagBeans.size(), world.data().GetAllProducts().size());
    EXPECT_EQ(beans.letterBeans.size(), world.data().GetAllLetter().size());
    EXPECT_TRUE(beans.GetEmployeeADLock(1000));
    EXPECT_EQ(beans.dailyTaskBeans.size(), 6u);
    EXPECT_GE(beans.GetAdvertiseLV(), 1);
    EXPECT_EQ(world.store().GetString("PostManPocket"), "empty");
}

TEST(PlayerStateSave, ALateGameSaveLoadsBackToTheSameStateAndTheSameText) {
    PlayerStateWorld world;
    testsupport::FillLateGame(world.Start(), world.clock().Now());
    // The snapshot is taken before the second Start(), so the comparison also catches a load that
    // rewrites a key with different text.
    const auto saved = testsupport::StoredState(world.store());

    BeanManager& loaded = world.Start();
    EXPECT_EQ(testsupport::StoredState(world.store()), saved);
    // Larger than 32 bits can hold, so a narrowed balance would be noticed.
    EXPECT_EQ(loaded.GetPlayerSilver(), 123'456'789'012);
    EXPECT_EQ(loaded.GetSachetTimesNum(), 3);
    EXPECT_TRUE(loaded.GetAdvertisingEarningsFood(600));
    EXPECT_EQ(loaded.GetAllProductBeans().size(), 3u);
    EXPECT_EQ(loaded.GetAllProductBeans()[1].product.Name, world.data().GetAllProducts()[1].Name);
    EXPECT_EQ(loaded.GetPostManPocket(), "1001,1002,1003");
    EXPECT_EQ(loaded.GetEmployeeDueTime(1000), world.clock().Now().AddMinutes(3));
    EXPECT_EQ(BeanBaseManager::Language(), 40);
}

TEST(PlayerStateSave, RecordsAreStoredAsCompactJsonInMemberOrder) {
    PlayerStateWorld world;
    BeanManager& beans = world.Start();
    const std::string employees = world.store().GetString("Employee");
    // The record is matched as one piece of text, which fixes the order of its members as well as
    // their values.
    EXPECT_NE(employees.find("\"1000\":{\"EmployeeGroup\":1000,\"ShowADLock\":true,\"EmployeeLevel\":0,"
                             "\"CDTime\":\"01/01/0001 00:00:00\",\"workState\":0,\"dueTime\":\"01/01/0001 00:00:00\"}"),
              std::string::npos)
        << employees;
    beans.AddProductToPlatform(0, world.data().GetAllProducts().front());
    const std::string shelf = world.store().GetString("ProductBean");
    // rfind with position 0 can match only at the start, so this is a prefix test; the product's
    // ID has to come first in its object.
    EXPECT_EQ(shelf.rfind("[{\"posIdx\":0,\"usedNum\":0,\"product\":{\"ID\":", 0), 0u) << shelf;
    EXPECT_EQ(shelf.find(' '), std::string::npos);
    // The product's percentage is written with its own digits, not those of a widened float.
    Product odd = world.data().GetAllProducts().front();
    // 0.05f widened to double is about 0.0500000007, and those extra digits must not reach the
    // save.
    odd.PrayOdd = 0.05f;
    beans.AddProductToPlatform(2, odd);
    EXPECT_NE(world.store().GetString("ProductBean").find("\"PrayOdd\":0.05,"), std::string::npos);
}

}  // namespace
}  // namespace Vexel
