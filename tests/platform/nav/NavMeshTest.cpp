/*
 * Runs scenes with a walkable floor through a whole engine and checks when path requests are
 * answered and which floor they search. The fixture registers the component types and adds the
 * path service first, since the JSON scenes name those types when they load. A component asks the
 * service for a path and keeps the returned hold; the answer comes back through a callback later
 * in the same frame, as long as that hold is alive. The tests step frames and then read what the
 * components and the service recorded.
 */
#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/nav/PathService.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

// Asks for a path when it starts and records the frame of the answer and of its own updates.
class Walker : public Component {
public:
    Vec3 goal;
    std::vector<std::string> events;
    PathResult result;
    PathRequest request;

    void LoadFields(FieldReader& fields) override { fields.Read("goal", goal); }
    void OnStart() override {
        // The callback writes through this. The hold is a member, so it goes when the component
        // goes, and a dropped request is not answered.
        request = engine().Module<PathService>()->Request(transform().position(), goal, [this](const PathResult& found) {
            events.push_back("path " + std::to_string(engine().FrameCount()));
            result = found;
        });
        // Logged after Request returns, so an answer given inside the call would show up as "path"
        // ahead of "asked".
        events.push_back("asked " + std::to_string(engine().FrameCount()));
    }
    void OnUpdate() override { events.push_back("update " + std::to_string(engine().FrameCount())); }
};

// Asks for a path after the answers of its frame are out, and leaves the scene in the same
// frame. The hold outlives the scene, so only the service can drop the request.
class LateLeaver : public Component {
public:
    // Static because the component leaves with its scene, before the test reads the outcome.
    static inline bool answered = false;
    static inline PathRequest request;

    void OnLateUpdate() override {
        request = engine().Module<PathService>()->Request({1, 1}, {9, 9}, [](const PathResult&) { answered = true; });
        engine().LoadScene("Empty");
    }
};

class NavMeshTest : public testsupport::EngineFixture {
protected:
    NavMeshTest() {
        RegisterPlatformComponents(engine().registry());
        engine().registry().Register<Walker>("Walker");
        engine().registry().Register<LateLeaver>("LateLeaver");
        // The engine takes ownership of the module; service only points at it.
        service = &engine().AddModule(std::make_unique<PathService>());
        // The two areas share the edge x = 2 from y = 8 to 10 and form an L. A straight line from
        // (1, 1) to (9, 9) would leave it, so the path bends at the inner corner (2, 8).
        WriteData("Scenes/Salon.json", R"({"objects": [
            {"name": "Floor", "components": [{"type": "NavMesh", "areas": [
                [[0, 0], [2, 0], [2, 10], [0, 10]], [[2, 8], [10, 8], [10, 10], [2, 10]]]}]},
            {"name": "Guest", "position": [1, 1, 0], "components": [{"type": "Walker", "goal": [9, 9, 0]}]}]})");
    }

    Walker& Guest() { return *engine().FindByName("Guest")->GetComponent<Walker>(); }

    PathService* service;
};

TEST_F(NavMeshTest, PathFromTheSceneFloorArrivesAfterTheUpdatesOfTheFrameItWasAskedIn) {
    engine().LoadSceneNow("Salon");
    ASSERT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
    Frames(2);
    EXPECT_EQ(Guest().events, (std::vector<std::string>{"asked 1", "update 1", "path 1", "update 2"}));
    ASSERT_FALSE(Guest().result.error);
    EXPECT_EQ(Guest().result.waypoints, (std::vector<Vec3>{{1, 1, 0}, {2, 8, 0}, {9, 9, 0}}));
}

TEST_F(NavMeshTest, HiddenFloorLeavesNoneToSearch) {
    engine().LoadSceneNow("Salon");
    GameObject& floor = *engine().FindByName("Floor");
    // Hidden before the first frame, and so before the guest's OnStart asks.
    floor.SetActive(false);
    Frames(1);
    EXPECT_TRUE(Guest().result.error);
    floor.SetActive(true);
    // Showing the floor again brings its graph back at once, with no frame in between.
    EXPECT_EQ(service->Graph(), &floor.GetComponent<NavMesh>()->graph());
}

TEST_F(NavMeshTest, LeavingTheSceneDropsItsRequests) {
    WriteData("Scenes/Leaving.json", R"({"objects": [{"name": "Floor", "components": [{"type": "NavMesh", "areas": [
        [[0, 0], [10, 0], [10, 10], [0, 10]]]}, {"type": "LateLeaver"}]}]})");
    WriteData("Scenes/Empty.json", R"({"objects": []})");
    // Static state outlasts a test, so it is reset here.
    LateLeaver::answered = false;
    engine().LoadSceneNow("Leaving");
    Frames(3);
    EXPECT_EQ(engine().ActiveScene(), "Empty");
    EXPECT_FALSE(LateLeaver::answered);
    EXPECT_FALSE(LateLeaver::request.Pending());
    EXPECT_EQ(service->PendingCount(), 0u);
    EXPECT_EQ(service->Graph(), nullptr);
}

TEST_F(NavMeshTest, BadFloorIsASceneError) {
    // The outline turns left at (4, 0) but right at (1, 1), which makes a dent there.
    WriteData("Scenes/Bad.json", R"({"objects": [{"name": "Floor", "components": [
        {"type": "NavMesh", "areas": [[[0, 0], [4, 0], [1, 1], [0, 4]]]}]}]})");
    LogCapture quiet;
    engine().LoadSceneNow("Bad");
    EXPECT_NE(engine().LastError().find("not convex"), std::string::npos) << engine().LastError();
}

}  // namespace
}  // namespace platform
