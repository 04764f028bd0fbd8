/*
 * Checks how dropped coins and prestige are thrown, collected, stolen and found, and how an income
 * is paid without any drop. Coins go into the thrower's list under a group name; a tap on one
 * credits the whole group at once, while the icons fly to the HUD over the following frames. The
 * tests therefore read balances and labels straight after the tap and the flights only after
 * running the world. A counting HUD link takes the place of the salon's own to record each flight
 * with its time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "core/links/HudLink.h"
#include "support/SalonWorld.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/DropPrestige.h"

using namespace Vexel;
using platform::Vec3;

namespace {

// Needs its engine pointer set before the first flight, as each record is stamped with the
// engine's time. The start position is ignored.
class CountingHud : public HudLink {
public:
    std::vector<std::pair<Currency, double>> flights;
    platform::Engine* engine = nullptr;
    void FlyCurrencyIcon(Currency currency, platform::Vec3) override { flights.emplace_back(currency, engine->Time()); }
};

class CoinThrowerTest : public ::testing::Test {
protected:
    // Every test starts from 1,000 silver, so an expected balance of 1,350 means 350 earned.
    CoinThrowerTest() : world_(nlohmann::json{{"PlayerSilver", "1000"}}) {
        world_.Start();
        world_.StopSpawning();
        hud_.engine = &world_.engine();
        // After the salon's own HUD has installed itself, so the count sees every flight.
        installed_.emplace(hud_);
    }

    CoinThrower& Thrower() { return *CoinThrower::Instance(); }
    DropCoin& Throw(int64_t price, const std::string& group, Vec3 at = {0, 0, 0}, bool right = true) {
        Thrower().ThrowCoin(price, group, at, right);
        // Relies on ThrowCoin appending to the list, so that the last entry is the coin just
        // thrown.
        return *Thrower().coins.back();
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (auto& label : world_.engine().FindPath("Canvas/IncomeTextPanel")->children())
            if (label->IsAlive()) texts.push_back(label->GetComponent<platform::Text>()->text);
        return texts;
    }
    int64_t Silver() { return world_.beans().GetPlayerSilver(); }

    // Members are destroyed in reverse order: the link is uninstalled first, while the HUD it
    // refers to and the world still exist.
    testsupport::SalonWorld world_;
    CountingHud hud_;
    std::optional<HudLink::Scoped> installed_;
};

TEST_F(CoinThrowerTest, TappingOneCoinCollectsItsWholeGroupExactlyOnce) {
    DropCoin& first = Throw(100, "200", {-1, 0, 0});
    DropCoin& second = Throw(100, "200", {0, 0, 0});
    DropCoin& third = Throw(150, "200", {1, 0, 0});
    DropCoin& other = Throw(300, "300", {2, 0, 0});
    world_.Run(1);
    // Taps the middle coin of its group: 100 + 100 + 150 is credited as one sum with one label,
    // "+350". The coin of group "300" is untouched.
    second.OnColliderRelease();
    EXPECT_EQ(Silver(), 1350);
    EXPECT_EQ(Labels(), std::vector<std::string>{"+350"});
    ASSERT_EQ(Thrower().coins.size(), 1u);
    EXPECT_EQ(Thrower().coins.front().Get(), &other);
    // The collected coins have left the list but their objects still exist here, which is why they
    // can be read and tapped again below.
    EXPECT_TRUE(first.isCollected && second.isCollected && third.isCollected);

    // Taps on coins already collected, and a collection asked for again, credit nothing.
    first.OnColliderRelease();
    third.OnColliderRelease();
    // False asks for a normal, paid collection, true for a theft. Even the paid kind adds nothing
    // for a coin already collected.
    Thrower().RecycleCoin(second, false);
    EXPECT_EQ(Silver(), 1350);

    // Payment was immediate, but the icons take time: one for each of the three coins.
    world_.Run(0.8);
    EXPECT_EQ(hud_.flights.size(), 3u);
    EXPECT_FALSE(other.isCollected);
    EXPECT_TRUE(Thrower().IsCoinGroupExist("300"));
    EXPECT_FALSE(Thrower().IsCoinGroupExist("200"));
}

TEST_F(CoinThrowerTest, ACoinThrownWhileItsGroupIsBeingCollectedWaitsForItsOwnTap) {
    DropCoin& early = Throw(100, "200");
    world_.Run(1);
    early.OnColliderRelease();
    // Same group name as the coin just tapped, but thrown after the tap. It must not be swept
    // along, so the balance stays at 1,100 until its own tap adds 40.
    DropCoin& late = Throw(40, "200");
    world_.Run(1);
    EXPECT_EQ(Silver(), 1100);
    late.OnColliderRelease();
    EXPECT_EQ(Silver(), 1140);
}

TEST_F(CoinThrowerTest, StolenCoinsVanishAtOnceAndPayNothing) {
    Throw(100, "200");
    DropCoin& taken = Throw(100, "200");
    Throw(50, "300");
    // The handle turns false once its object is destroyed, so it can be tested safely where the
    // plain reference could not. No frame runs before the check.
    platform::Handle<DropCoin> watched = taken;
    Thrower().RecycleCoin(taken, true);
    EXPECT_FALSE(watched);
    // The theft took both coins of group "200", although only one was named; the coin of "300"
    // remains.
    EXPECT_EQ(Thrower().coins.size(), 1u);
    EXPECT_EQ(Silver(), 1000);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(CoinThrowerTest, ADropJumpsAwayFromThePayerAndLandsBehindTheGuests) {
    DropCoin& right = Throw(10, "200", {0, 1, 0}, true);
    DropCoin& left = Throw(10, "200", {0, -1, 0}, false);
    // The jump is still going on at 0.6 s and over by 0.8 s.
    world_.Run(0.6);
    EXPECT_FALSE(right.IsLanded());
    world_.Run(0.2);
    ASSERT_TRUE(right.IsLanded() && left.IsLanded());
    const Vec3 r = right.transform().position();
    // The landing distance varies between 1.2 and 1.5 units, to the right or mirrored to the left,
    // so a range is checked. Height and depth are fixed.
    EXPECT_GE(r.x, 1.2f);
    EXPECT_LE(r.x, 1.5f);
    EXPECT_NEAR(r.y, 1, 1e-4);
    EXPECT_EQ(r.z, Drop::LandedZ);
    EXPECT_LE(left.transform().position().x, -1.2f);
    EXPECT_GE(left.transform().position().x, -1.5f);
}

TEST_F(CoinThrowerTest, TheCashiersCoinIsTheNearestAndOnATieTheOneThrownFirst) {
    auto& origin = world_.engine().CreateObject("Cashier");
    EXPECT_EQ(Thrower().FindNearbyCoin(origin.transform()), nullptr);
    Thrower().ThrowPrestige(3, {0, 0, 0}, true);
    // A prestige drop is not a coin: with nothing else on the floor both searches return null.
    EXPECT_EQ(Thrower().FindNearbyCoin(origin.transform()), nullptr);
    EXPECT_EQ(Thrower().FindRandomCoin(), nullptr);
    // This coin and the next are both 3 units away and the last is 5, so the order of throwing
    // decides between the first two.
    DropCoin& a = Throw(1, "200", {3, 0, 0});
    Throw(1, "200", {-3, 0, 0});
    Throw(1, "200", {0, 5, 0});
    EXPECT_EQ(Thrower().FindNearbyCoin(origin.transform()), &a);
}

TEST_F(CoinThrowerTest, APrestigeDropIsCollectedAloneAndFliesSilently) {
    Thrower().ThrowPrestige(7, {0, 0, 0}, true);
    Throw(100, "200");
    world_.Run(1);
    // Prestige drops are not in the coin list, so the test finds this one by type.
    auto drops = world_.engine().FindObjectsOfType<DropPrestige>();
    ASSERT_EQ(drops.size(), 1u);
    drops.front()->OnColliderRelease();
    EXPECT_EQ(world_.beans().GetPlayerPrestige(), 7);
    EXPECT_EQ(Silver(), 1000);
    EXPECT_EQ(Thrower().coins.size(), 1u);
    world_.Run(0.8);
    ASSERT_EQ(hud_.flights.size(), 1u);
    EXPECT_EQ(hud_.flights.front().first, HudLink::Currency::Prestige);
}

// Expected icons are the whole thousands of the income, held between 5 and 15: 999 gives 0 and is
// raised to 5, 9,999 gives 9, and 50,000,000 is cut to 15.
struct DirectCase {
    int64_t income;
    size_t icons;
    const char* label;
};

class DirectCollection : public CoinThrowerTest, public ::testing::WithParamInterface<DirectCase> {};

TEST_P(DirectCollection, PaysAtOnceAndFliesOneIconPerThousandBetweenFiveAndFifteen) {
    const DirectCase& c = GetParam();
    auto& anchor = world_.engine().CreateObject("Investor");
    const double start = world_.engine().Time();
    Thrower().CollectDirectFromObject(c.income, anchor.transform());
    // Checked before any frame runs: the money does not wait for the icons.
    EXPECT_EQ(Silver(), 1000 + c.income);
    EXPECT_EQ(Labels(), std::vector<std::string>{c.label});
    world_.Run(2);
    ASSERT_EQ(hud_.flights.size(), c.icons);
    // Icons leave 0.1 s apart, so 9 icons span 0.8 s and 15 span 1.4 s, within the 2 s run above.
    // The tolerance is one and a half frames at 60 per second.
    EXPECT_NEAR(hud_.flights.back().second - hud_.flights.front().second, 0.1 * double(c.icons - 1), 1.5 / 60);
    EXPECT_LT(hud_.flights.front().second - start, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(Incomes, DirectCollection,
                         ::testing::Values(DirectCase{0, 5, "+0"}, DirectCase{999, 5, "+999"}, DirectCase{9'999, 9, "+9999"},
                                           DirectCase{15'000, 15, "+15000"},
                                           DirectCase{50'000'000, 15, "+50000000"}),
                         [](const auto& info) { return "Income" + std::to_string(info.param.income); });

}  // namespace
