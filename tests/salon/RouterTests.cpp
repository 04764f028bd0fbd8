/*
 * Measures where the salon context sends a guest after a haircut: into the spa or facial line, out
 * of the door or off to wander. One guest is used again and again; Route gives it a fresh record,
 * reports the finished service and reads the decision from the lines or from the guest's walking
 * goal. The choice is random, so the shares over thousands of trials are compared with exact
 * fractions. The other tests cover full and absent lines, a guest without a record and a second
 * context.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Log.h"
#include "salon/GameContext.h"
#include "salon/Server.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "world/GarbageManager.h"
#include "world/WatchArea.h"

using namespace Vexel;

namespace {

nlohmann::json Built(std::initializer_list<int> groups) {
    nlohmann::json adorn = nlohmann::json::object();
    for (int group : groups) adorn[std::to_string(group)] = {{"AdornGroup", group}, {"AdornLevel", 1}};
    return {{"Adorn", adorn}};
}

enum class Outcome { Spa, Facial, Leave, Wander };

// One guest routed again and again after its haircut, each time from a fresh visit.
class RouterTest : public ::testing::Test {
protected:
    explicit RouterTest(std::initializer_list<int> built = {200, 700, 1200}) : world_(Built(built)) {
        world_.Start();
        world_.StopSpawning();
        // Garbage falls in the stylists' walk at the top of the salon, far from the exit at the bottom.
        GarbageManager::Instance()->garbageAreas = {world_.Get<WatchArea>("Areas/StylistWalk")};
        guest_ = &world_.NewGuest(100, {0, 0});
    }

    GuestQueue& Line(const std::string& station) { return *world_.Get<Server>(station).queue; }
    // Allows for a station whose line was taken away, which one test does. Line() has no such
    // check and may only be used where a line exists.
    bool InLine(const std::string& station) {
        GuestQueue* line = world_.Get<Server>(station).queue.Get();
        return line && line->Contains(*guest_);
    }

    // Takes the services the guest is supposed to have had before this haircut. The haircut is not
    // among them: OnServiceCompleted adds it to the record.
    Outcome Route(std::vector<ServiceType> had = {}) {
        guest_->completedServices = had;
        world_.context().OnServiceCompleted(ServiceType::Barber, guest_);
        for (auto [station, outcome] : {std::pair{"Spa", Outcome::Spa}, std::pair{"Facial", Outcome::Facial}}) {
            if (InLine(station)) {
                // Takes the guest out again, or the next trial would find it still standing in
                // this line.
                Line(station).RemoveItem(*guest_);
                return outcome;
            }
        }
        // The new goal is set during the call above, so it can be read without running any time.
        const platform::Vec2 goal = guest_->character->navAgent->destination;
        // A goal below y = -10 is the exit at the bottom; any other counts as wandering.
        return goal.y < -10 ? Outcome::Leave : Outcome::Wander;
    }

    testsupport::SalonWorld world_;
    Tourist* guest_ = nullptr;
};

TEST_F(RouterTest, EachStationIsJoinedFiveTimesInNineAndADeclinedOneIsNotOfferedAgain) {
    // With 9000 trials a share near 0.4 has a standard deviation of about 0.005, so the tolerance
    // of 0.02 is almost four of them.
    constexpr int Trials = 9000;
    std::map<Outcome, int> seen;
    int joinedAfterDeclining = 0;
    for (int i = 0; i < Trials; ++i) {
        const Outcome outcome = Route();
        ++seen[outcome];
        const auto& had = *guest_->completedServices;
        if (outcome == Outcome::Spa || outcome == Outcome::Facial) {
            const ServiceType joined = outcome == Outcome::Spa ? ServiceType::SPA : ServiceType::Facial;
            // A station that was joined is not in the record yet; only finished and declined ones
            // are.
            EXPECT_EQ(std::count(had.begin(), had.end(), joined), 0);
            // Two entries are the haircut and one declined station, so the guest joined on its
            // second draw.
            if (had.size() == 2) ++joinedAfterDeclining;
        } else {
            // Both stations were declined before the visit ended.
            EXPECT_EQ(had, (std::vector<ServiceType>{ServiceType::Barber, had[1], had[2]}));
            // A station offered twice would appear twice here.
            EXPECT_NE(had[1], had[2]);
        }
    }
    auto share = [&](Outcome outcome) { return double(seen[outcome]) / Trials; };
    // First pick: 1/2 x 5/9; after declining the other: 1/2 x 4/9 x 5/9.
    EXPECT_NEAR(share(Outcome::Spa), 65.0 / 162, 0.02);
    // The sum is 45/162 + 20/162 = 65/162, about 0.40, the same for both stations.
    EXPECT_NEAR(share(Outcome::Facial), 65.0 / 162, 0.02);
    // The second term alone, 20/162 for each station, so about 0.25 for the two together.
    EXPECT_NEAR(double(joinedAfterDeclining) / Trials, 2 * 20.0 / 162, 0.015);
    // Both declined (16/81), then leave at once (5/9) or wander first (4/9).
    EXPECT_NEAR(share(Outcome::Leave), 16.0 / 81 * 5 / 9, 0.015);
    EXPECT_NEAR(share(Outcome::Wander), 16.0 / 81 * 4 / 9, 0.015);
}

TEST_F(RouterTest, AGuestThatHadEveryKindLeavesAtOnceFiveTimesInNine) {
    constexpr int Trials = 3000;
    int leaving = 0;
    for (int i = 0; i < Trials; ++i) {
        const Outcome outcome =
            Route({ServiceType::SPA, ServiceType::Facial, ServiceType::NailArt, ServiceType::ZuLiao});
        // With every kind in the record no station is left to draw, so joining a line would be an
        // error.
        ASSERT_TRUE(outcome == Outcome::Leave || outcome == Outcome::Wander);
        leaving += outcome == Outcome::Leave;
    }
    EXPECT_NEAR(double(leaving) / Trials, 5.0 / 9, 0.03);
}

TEST_F(RouterTest, ALineThatIsFullStillTakesTheGuestWhileASeatIsIdle) {
    // A capacity of 0 makes both lines report full although nobody stands in them.
    Line("Spa").Capacity = 0;
    Line("Facial").Capacity = 0;
    int joined = 0;
    // Several tries are needed because the guest may decline both stations, with a chance of 16/81
    // each time. The loop ends at the first join, so the sum can be compared with 1.
    for (int i = 0; i < 50 && joined == 0; ++i) {
        guest_->completedServices.emplace();
        world_.context().OnServiceCompleted(ServiceType::Barber, guest_);
        joined = Line("Spa").QueueCount() + Line("Facial").QueueCount();
    }
    EXPECT_EQ(joined, 1);
}

TEST_F(RouterTest, AStationWithoutALineEndsTheVisitOnItsDraw) {
    // Clears only the station's reference to its line; the station itself can still be drawn.
    world_.Get<Server>("Spa").queue.Reset();
    world_.Get<Server>("Facial").queue.Reset();
    for (int i = 0; i < 200; ++i) {
        const Outcome outcome = Route();
        ASSERT_TRUE(outcome == Outcome::Leave || outcome == Outcome::Wander);
        // Only the service just had is recorded: the drawn station was neither joined nor declined.
        ASSERT_EQ(*guest_->completedServices, std::vector<ServiceType>{ServiceType::Barber});
    }
}

TEST_F(RouterTest, AMissingGuestOrOneWithoutARecordIsLoggedAndLeftAlone) {
    platform::LogCapture log;
    world_.context().OnServiceCompleted(ServiceType::Barber, nullptr);
    EXPECT_TRUE(log.Contains("GameContext.OnServiceCompleted：tourist is null"));
    // No record at all differs from an empty one: an empty record is a normal fresh visit.
    guest_->completedServices.reset();
    world_.context().OnServiceCompleted(ServiceType::Barber, guest_);
    EXPECT_TRUE(log.Contains("顾客服务记录null"));
    EXPECT_FALSE(InLine("Spa") || InLine("Facial"));
}

TEST_F(RouterTest, ASecondContextIsRefusedAndTheFirstStaysPublished) {
    platform::LogCapture log;
    GameContext& first = world_.context();
    // The refusal must already be logged when AddComponent returns, as no step is run here.
    world_.engine().CreateObject("Another").AddComponent<GameContext>();
    EXPECT_TRUE(log.Contains("More than 1 GameContext exist!!"));
    EXPECT_EQ(GameContext::Ctx(), &first);
}

}  // namespace
