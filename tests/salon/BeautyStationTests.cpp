/*
 * Checks how long beauty services last, what they cost and when the facial's blanket shows, in a
 * simulated salon. The fixture edits the price tables, starts the world and stops the spawning of
 * guests, so a test works only with the guest it queues itself. Tests wait until the seat reaches
 * the Work state and measure time from there.
 */
#include <gtest/gtest.h>

#include "salon/BeautyServer.h"
#include "salon/MeiRongServer.h"
#include "salon/Service.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"

using namespace Vexel;

namespace {

// Builds the starting data: five decoration groups at one level, and the advertisement entry whose
// flag switches the beauty boost.
nlohmann::json Stations(int level, bool beautyBoost) {
    nlohmann::json adorn = nlohmann::json::object();
    for (int group : {200, 700, 1200, 1300, 2000})
        adorn[std::to_string(group)] = {{"AdornGroup", group}, {"AdornLevel", level}};
    return {{"Adorn", adorn},
            {"ADLevel", {{"500", {{"Level", 1}, {"Group", 500}, {"AddEarningsMeijia", beautyBoost}}}}}};
}

// Every beauty station built at level 3, whose rows price a service at 120 silver; the beauty
// boost triples prices.
class BeautyStationTest : public ::testing::Test {
protected:
    // The tables are edited before Start, so the world starts with the test prices. Rows with a
    // cost become 40 times their level, which gives 120 at level 3 and 160 at level 4, while rows
    // with a zero cost keep it.
    explicit BeautyStationTest(bool boost = false) : world_(Stations(3, boost)) {
        world_.EditTable("Adorn", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["OtherCostAllVal"] != 0) row["OtherCostAllVal"] = 40 * row["Level"].get<int>();
        });
        world_.EditTable("Advertising", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["Group"] == 500) row["Rate"] = "3";
        });
        world_.Start();
        world_.StopSpawning();
    }

    // Looks only at the station's first service, so tests assume that a single queued guest is
    // seated there.
    Service& Seat(const std::string& station) { return *world_.Get<Server>(station).services.front(); }
    Tourist& SendTo(const std::string& station) {
        Tourist& guest = world_.NewGuest(100, {0, -8});
        world_.Get<Server>(station).queue->Enqueue(guest);
        return guest;
    }

    testsupport::SalonWorld world_;
};

struct PeriodCase {
    const char* station;
    float seconds;
};

// The base is already a GoogleTest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class BeautyPeriod : public BeautyStationTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(BeautyPeriod, TheServiceLastsItsStationsPeriodFromTheGuestsArrivalAndEndsWithoutAWait) {
    Service& seat = Seat(GetParam().station);
    SendTo(GetParam().station);
    ASSERT_TRUE(world_.RunUntil([&] { return seat.GetServiceState() == ServiceState::Work; }, 20));
    EXPECT_EQ(seat.currentWorkPeriod, GetParam().seconds);
    EXPECT_EQ(seat.currentOutcome, 120);
    // The two runs bracket the end of the service: still working 0.1 s before it, idle 0.05 s
    // after it.
    world_.Run(GetParam().seconds - 0.1);
    EXPECT_EQ(seat.GetServiceState(), ServiceState::Work);
    world_.Run(0.15);
    EXPECT_EQ(seat.GetServiceState(), ServiceState::Idle);
}

INSTANTIATE_TEST_SUITE_P(Stations, BeautyPeriod,
                         ::testing::Values(PeriodCase{"Spa", 10}, PeriodCase{"Facial", 10}, PeriodCase{"NailArt", 4},
                                           PeriodCase{"FootCare", 4}),
                         [](const auto& info) { return std::string(info.param.station); });

TEST_F(BeautyStationTest, AnUpgradeBetweenTwoGuestsPricesTheSecondAtTheNewLevel) {
    Service& seat = Seat("NailArt");
    EXPECT_EQ(BeautyServer::ServicePrice(seat), 120);
    // 1300 is the nail station's group. The same seat must give 40 * 4 = 160 at once, so a price
    // may not be remembered from the earlier call.
    world_.beans().SetAdornLv(1300, 4);
    EXPECT_EQ(BeautyServer::ServicePrice(seat), 160);
}

TEST_F(BeautyStationTest, TheBlanketCoversTheFacialFromEightTenthsOfASecondUntilItsEndEvenThroughAnUpgrade) {
    Service& seat = Seat("Facial");
    platform::SpriteRenderer& blanket = *seat.GetSpriteRenderers()[1];
    EXPECT_FALSE(blanket.enabled());
    SendTo("Facial");
    ASSERT_TRUE(world_.RunUntil([&] { return seat.GetServiceState() == ServiceState::Work; }, 20));
    // Time since work began is 0.7 s here, then 0.9 s and finally 10.1 s, on either side of the
    // blanket's start at 0.8 s and of the service's end at 10 s.
    world_.Run(0.7);
    EXPECT_FALSE(blanket.enabled());
    world_.Run(0.2);
    EXPECT_TRUE(blanket.enabled());
    // Upgrades the facial station in mid-service. The renderer taken before the upgrade must still
    // be the one in use, and still enabled.
    world_.beans().SetAdornLv(1200, 4);
    EXPECT_TRUE(blanket.enabled());
    world_.Run(9.2);
    EXPECT_FALSE(blanket.enabled());
}

// TEST_F constructs its fixture without arguments, so the boosted world needs a class of its own.
class BoostedBeautyStationTest : public BeautyStationTest {
protected:
    BoostedBeautyStationTest() : BeautyStationTest(true) {}
};

// The rate of 3 turns 120 into 360, both in the price asked for directly and in the outcome stored
// on the seat once work starts.
TEST_F(BoostedBeautyStationTest, TheBeautyBoostMultipliesThePriceByItsRate) {
    EXPECT_EQ(BeautyServer::ServicePrice(Seat("FootCare")), 360);
    Service& seat = Seat("Spa");
    SendTo("Spa");
    ASSERT_TRUE(world_.RunUntil([&] { return seat.GetServiceState() == ServiceState::Work; }, 20));
    EXPECT_EQ(seat.currentOutcome, 360);
}

}  // namespace
