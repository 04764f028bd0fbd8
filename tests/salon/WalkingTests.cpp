/*
 * Walks one character over a small floor plan and checks its path, its arrival action and the way
 * it faces. A destination given to the character goes through the path service and the agent,
 * which move the object as frames are stepped, and the action passed along counts arrivals. The
 * fixture builds the floor, the skeleton and the template before it creates the walker. The facing
 * tests skip the walking and feed directions straight to the avatar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameComponents.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/PathService.h"
#include "salon/AbstractCharacter.h"
#include "support/EngineFixture.h"

using namespace Vexel;
using platform::Vec2;

namespace {

// A character built from a template like the game's: facade, agent and avatar on one object.
class WalkingTest : public testsupport::EngineFixture {
protected:
    WalkingTest() {
        // The component types must be registered before the template is instantiated, since it
        // refers to them by name.
        RegisterGameComponents(engine().registry());
        paths_ = &engine().AddModule(std::make_unique<platform::PathService>());
        // Two rooms joined by a door: x 0..10 and x 10..20 overlapping at y 4..6.
        paths_->SetGraph(std::make_shared<platform::NavGraph>(platform::NavGraph::FromJson(nlohmann::json::parse(
            R"({"areas": [[[0,0],[10,0],[10,10],[0,10]], [[10,4],[20,4],[20,6],[10,6]]]})"))));
        // The walker plays "daiji" while it stands and "zoulu" while it walks.
        WriteData("Skeletons/guest.json", R"({"animations": {"daiji": {"duration": 1}, "zoulu": {"duration": 0.8}}})");
        WriteData("Prefabs/Walker.json", R"({"name": "Walker", "position": [1, 1, 0], "components": [
            {"type": "SkeletonAnimation", "skeleton": "guest", "animation": "daiji", "loop": true},
            {"type": "PathAgent", "destination": [1, 1]},
            {"type": "SpineCharacter", "skAnim": "Walker"},
            {"type": "AbstractCharacter", "navAgent": "Walker", "avatar": "Walker"}]})");
        walker_ = engine().Instantiate("Prefabs/Walker");
        character_ = walker_->GetComponent<AbstractCharacter>();
        Frames(2);
    }

    Vec2 Position() { return walker_->transform().position().xy(); }
    // Stops at the first arrival or at the limit, by default about 33 simulated seconds, so a
    // walker that never arrives fails the caller's check instead of hanging the test.
    int RunUntilArrived(int limit = 2000) {
        int frames = 0;
        while (arrivals_ == 0 && frames < limit) {
            engine().Step(1.0 / 60);
            ++frames;
        }
        return frames;
    }

    platform::PathService* paths_;
    platform::GameObject* walker_;
    AbstractCharacter* character_;
    int arrivals_ = 0;
};

TEST_F(WalkingTest, WalksThroughTheDoorAndCallsBackOnceOnArrival) {
    // A straight line from (1, 1) would reach x 10 at y 3.1, below the door, so the path has to
    // bend to get through.
    character_->SetDestination({18, 5}, [&] { ++arrivals_; });
    RunUntilArrived();
    EXPECT_EQ(arrivals_, 1);
    EXPECT_NEAR(Position().x, 18, 0.11);
    EXPECT_NEAR(Position().y, 5, 0.11);
    Frames(60);
    EXPECT_EQ(arrivals_, 1);
    EXPECT_EQ(character_->navAgent->desiredVelocity, Vec2{});
    EXPECT_EQ(walker_->GetComponent<platform::SkeletonAnimation>()->AnimationName(), "daiji");
}

TEST_F(WalkingTest, LongFramesOrFastWalkersNeverCircleAWaypoint) {
    // At 30 times the usual speed, a frame of 0.25 seconds covers what normally takes 7.5 seconds,
    // so a single step can go far past a waypoint.
    character_->SetWalkSpeedMultiple(30);
    character_->SetDestination({18, 5}, [&] { ++arrivals_; });
    int frames = 0;
    while (arrivals_ == 0 && frames < 200) {
        engine().Step(0.25);
        ++frames;
    }
    EXPECT_EQ(arrivals_, 1);
}

TEST_F(WalkingTest, AnUnreachableGoalIsWalkedStraightSoTheArrivalStillComes) {
    paths_->SetGraph(nullptr);  // no floor: every request fails
    character_->SetDestination({4, 4}, [&] { ++arrivals_; });
    RunUntilArrived();
    EXPECT_EQ(arrivals_, 1);
    EXPECT_NEAR(Position().x, 4, 0.11);
}

TEST_F(WalkingTest, ANewDestinationReplacesTheOldPathAndItsAction) {
    int oldArrivals = 0;
    character_->SetDestination({9, 1}, [&] { ++oldArrivals; });
    // Half a second puts the first walk under way, so the second order interrupts a path in use.
    // The replaced action is dropped, not called early.
    Frames(30);
    character_->SetDestination({1, 9}, [&] { ++arrivals_; });
    RunUntilArrived();
    EXPECT_EQ(oldArrivals, 0);
    EXPECT_EQ(arrivals_, 1);
    EXPECT_NEAR(Position().y, 9, 0.11);
}

TEST_F(WalkingTest, CancelledCallbackStillWalksToTheEnd) {
    character_->SetDestination({8, 8}, [&] { ++arrivals_; });
    // This drops only the action. The path stays, and ten seconds are enough to walk it to the
    // end.
    character_->CancelDestinationCallback();
    Frames(600);
    EXPECT_EQ(arrivals_, 0);
    EXPECT_NEAR(Position().x, 8, 0.11);
}

TEST_F(WalkingTest, StandStopsAtOnceAndCarryOnResumes) {
    character_->SetDestination({8, 1}, [&] { ++arrivals_; });
    Frames(20);
    character_->Stand();
    // One frame passes before the position is taken, and from then on it must stay exactly the
    // same.
    Frames(1);
    const Vec2 stopped = Position();
    Frames(30);
    EXPECT_EQ(Position(), stopped);
    EXPECT_EQ(character_->navAgent->desiredVelocity, Vec2{});
    character_->CarryOn();
    RunUntilArrived();
    // The arrival action given before the stop is still held and runs after the walk resumes.
    EXPECT_EQ(arrivals_, 1);
}

struct FacingCase {
    const char* name;
    std::vector<float> xs;  // walk direction x, one per frame
    // Horizontal scale of the skeleton: 1 faces right and -1 faces left.
    float expectedScale;
};

class Facing : public WalkingTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, TurnsOnlyAfterSixFramesInTheNewDirection) {
    auto* avatar = walker_->GetComponent<SpineCharacter>();
    auto* skeleton = walker_->GetComponent<platform::SkeletonAnimation>();
    // Each call stands for one frame, though the engine is not stepped. An x of 0 becomes straight
    // up, so the direction is never a zero vector.
    for (float x : GetParam().xs) avatar->SetCurDirection({x, x == 0 ? 1.0f : 0.0f});
    EXPECT_EQ(skeleton->skeleton().ScaleX(), GetParam().expectedScale);
    EXPECT_EQ(skeleton->AnimationName(), "zoulu");
}

// A change of side starts the count again, so five left frames spread among right ones never turn
// the figure. In the last case six left frames turn it to -1 and six vertical ones bring it back
// to 1.
INSTANTIATE_TEST_SUITE_P(Directions, Facing,
                         ::testing::Values(FacingCase{"FiveLeftIsNotEnough", {-1, -1, -1, -1, -1}, 1},
                                           FacingCase{"SixLeftTurns", {-1, -1, -1, -1, -1, -1}, -1},
                                           FacingCase{"AlternatingNeverTurns", {-1, 1, -1, 1, -1, 1, -1, 1, -1, 1}, 1},
                                           FacingCase{"VerticalCountsAsRight", {-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0},
                                                      1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
