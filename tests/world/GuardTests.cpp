/*
 * Plays a hired guard in a whole simulated salon and checks his cycle of work and rest, his hits
 * on a troublemaker and his walk home. The fixture shortens his periods in the staff table before
 * the world starts; the tests then advance game time and compare his state with the hit times the
 * troublemaker noted. Found writes the result of a search straight into the guard, so a test
 * begins with its target instead of waiting for one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "salon/TroubleGuest.h"
#include "support/SalonWorld.h"
#include "support/StaffKeys.h"
#include "world/EmployeeGuard.h"

using namespace Vexel;

namespace {

constexpr int Guard = 400;

// A troublemaker standing still that notes when it is hit.
class StandingTroubleMaker : public TroubleGuest {
public:
    float hp = 100;
    std::vector<double> hits;
    float CurrentHp() const override { return hp; }
    void SetCurrentHp(float value) override {
        hp = value;
        hits.push_back(engine().Time());
    }
};

nlohmann::json AtWorkUntil(const std::string& due) {
    nlohmann::json staff = testsupport::HiredStaff({Guard});
    staff[std::to_string(Guard)]["dueTime"] = due;
    return staff;
}

class GuardTest : public ::testing::Test {
protected:
    // The guard at level 1 (2 hit points a hit, 3 s between hits), working a minute and resting half
    // a minute; the salon opens at 9:00 in the first minute of his work.
    GuardTest() : world_(nlohmann::json{{"Employee", AtWorkUntil("01/01/2026 09:01:00")}}) {
        // The rows change before Start, so the salon comes up with the short periods already in
        // its table.
        world_.EditTable("Employee", [](nlohmann::json& rows) {
            for (auto& row : rows)
                if (row["Group"] == Guard) {
                    row["WorkTime"] = 60;
                    row["RestTime"] = 30;
                }
        });
        world_.Start();
        guard_ = &world_.Get<EmployeeGuard>("Staff/Guard");
    }

    // The state a search that found the troublemaker leaves: the target set, no search pending.
    void Found(StandingTroubleMaker& thief) {
        guard_->thief = thief;
        guard_->targetType = 1;
        // A search left pending would run into the test and spoil the later count of exactly one
        // pending search.
        guard_->CancelInvoke("TrackBadGuy");
    }

    StandingTroubleMaker& TroubleMakerBesideTheGuard() {
        platform::GameObject& object = world_.engine().CreateObject("Thief");
        const platform::Vec3 at = guard_->transform().position();
        object.transform().SetPosition({at.x + 0.3f, at.y, 0});
        auto& walker = object.AddComponent<AbstractCharacter>();
        auto& thief = object.AddComponent<StandingTroubleMaker>();
        // The link is set by hand because the object is built in code; the leaving test reaches
        // IsLeaving through it.
        thief.character = walker;
        return thief;
    }

    testsupport::SalonWorld world_;
    EmployeeGuard* guard_ = nullptr;
};

TEST_F(GuardTest, ThroughWorkRestAndWorkAgainWithNobodyToChaseOneSearchAtMostIsPending) {
    bool rested = false;
    bool workedAgain = false;
    // 150 s cover the first work (60 s), the rest (30 s) and most of a second work period.
    for (int second = 0; second < 150; ++second) {
        world_.Run(1);
        rested |= !guard_->IsWorking();
        workedAgain |= rested && guard_->IsWorking();
        // A count of 2 would mean that returning to work began a search on top of an old one.
        EXPECT_EQ(guard_->PendingInvokes("TrackBadGuy"), guard_->IsWorking() ? 1u : 0u) << "second " << second;
    }
    EXPECT_TRUE(rested);
    EXPECT_TRUE(workedAgain);
}

TEST_F(GuardTest, HitsATargetBesideItOncePerIntervalAndLooksForTheNextWhenItLeaves) {
    StandingTroubleMaker& thief = TroubleMakerBesideTheGuard();
    Found(thief);
    world_.Run(10);
    ASSERT_GE(thief.hits.size(), 3u);
    for (size_t i = 1; i < thief.hits.size(); ++i) {
        EXPECT_GT(thief.hits[i] - thief.hits[i - 1], 3.0);
        // The hit falls on the first frame past the interval, so the gap is over 3 s but less than
        // two frames of 1/60 s longer.
        EXPECT_LT(thief.hits[i] - thief.hits[i - 1], 3.0 + 2.0 / 60);
    }
    // Three hits, for example, leave 100 - 2 * 3 = 94 points and three jobs done.
    EXPECT_FLOAT_EQ(thief.hp, 100 - 2.0f * float(thief.hits.size()));
    EXPECT_EQ(guard_->JobsDone(), int64_t(thief.hits.size()));

    const size_t hits = thief.hits.size();
    thief.character->IsLeaving = true;
    world_.Run(5);
    EXPECT_EQ(thief.hits.size(), hits);
    EXPECT_EQ(guard_->targetType, 0);
    EXPECT_EQ(guard_->PendingInvokes("TrackBadGuy"), 1u);
}

TEST_F(GuardTest, ARestDropsTheTargetAndTheGuardWalksHome) {
    guard_->transform().SetPosition({0, 0, 0});
    // A destination equal to his own position replaces any walk begun at the start, so he stays
    // beside the target.
    guard_->character->SetDestination({0, 0}, nullptr);
    StandingTroubleMaker& thief = TroubleMakerBesideTheGuard();
    Found(thief);
    ASSERT_TRUE(world_.RunUntil([&] { return !guard_->IsWorking(); }, 70));
    const size_t hitsAtRest = thief.hits.size();
    // The 25 s end before the 30 s of rest do, so he must get home within this same rest.
    EXPECT_TRUE(world_.RunUntil(
        [&] { return platform::Vec2::Distance(guard_->transform().position().xy(), guard_->RestPosition) < 0.2f; }, 25));
    EXPECT_EQ(thief.hits.size(), hitsAtRest);
    EXPECT_EQ(guard_->targetType, 0);
}

}  // namespace
