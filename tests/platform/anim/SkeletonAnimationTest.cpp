/*
 * Loads a scene holding one skeleton object and checks how its animation, skin and callbacks
 * behave as frames pass. Each test writes the scene through Load, which returns an empty string on
 * success, then takes the component and advances the engine with Frames. Two animations of
 * different length, daiji at 1 s and zoulu at 0.5 s, make the expected loop counts easy to work
 * out. The later tests cover what must survive or stop when the object is destroyed, initialized
 * again or given another animation name.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

class SkeletonAnimationTest : public testsupport::EngineFixture {
protected:
    SkeletonAnimationTest() {
        RegisterPlatformComponents(engine().registry());
        WriteData("Skeletons/guest.json", R"({"size": [2, 3], "skins": ["zhaopai"], "animations": {
            "daiji": {"duration": 1}, "zoulu": {"duration": 0.5}}})");
    }

    // Loads one object "Guest" with a skeleton component of the given fields; returns the load error.
    std::string Load(const std::string& fields) {
        // The fields are spliced in right after a comma, so they must be non-empty JSON members
        // without a trailing comma.
        WriteData("Scenes/Case.json", R"({"objects": [{"name": "Guest", "scale": [2, 1, 1], "components": [
            {"type": "SkeletonAnimation", )" + fields + "}]}]}");
        LogCapture quiet;
        engine().LoadSceneNow("Case");
        // A failed load shows up as a counted engine error rather than an exception, so the count
        // decides whether there is a message to return.
        return engine().ErrorCount() ? engine().LastError() : std::string();
    }

    // Dereferences both lookups unchecked, so call it only after Load has succeeded. The reference
    // must not be used once the object is destroyed.
    SkeletonAnimation& Guest() { return *engine().FindByName("Guest", true)->GetComponent<SkeletonAnimation>(); }
};

TEST_F(SkeletonAnimationTest, SceneDataStartsTheSkeletonAndFramesAdvanceIt) {
    ASSERT_EQ(Load(R"("skeleton": "guest", "animation": "zoulu", "skin": "zhaopai", "timeScale": 2)"), "");
    SkeletonAnimation& guest = Guest();
    EXPECT_EQ(guest.AnimationName(), "zoulu");
    EXPECT_EQ(guest.skeleton().Skin(), "zhaopai");
    // The skeleton's size of 2 by 3 is multiplied by the object's scale of 2 by 1.
    EXPECT_EQ(guest.WorldSize(), (Vec2{4, 3}));
    int completes = 0;
    Subscription counting = guest.state().onComplete.Subscribe([&](TrackEntry&) { ++completes; });
    Frames(30, 1.0 / 60);  // half a second at twice the speed: two loops
    EXPECT_EQ(completes, 2);

    engine().FindByName("Guest")->SetActive(false);
    // A full second would add four more loops at double speed if the skeleton still advanced.
    Frames(60, 1.0 / 60);
    EXPECT_EQ(completes, 2) << "an inactive skeleton stands still";
}

struct BadSkeletonField {
    const char* fields;
    const char* expected;
};

class SkeletonAnimationBadData : public SkeletonAnimationTest, public testing::WithParamInterface<BadSkeletonField> {};

TEST_P(SkeletonAnimationBadData, IsASceneError) {
    // Written for each case, though only the one naming "broken" reads it. The
    // "../Skeletons/guest" case points at a file that does exist, so it shows that a path is
    // refused as a name.
    WriteData("Skeletons/broken.json", R"({"animations": {"a": {"duration": -1}}})");
    std::string error = Load(GetParam().fields);
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(SkeletonAnimation, SkeletonAnimationBadData, testing::Values(
    BadSkeletonField{R"("skeleton": "ghost")", "no skeleton 'ghost'"},
    BadSkeletonField{R"("skeleton": "broken")", "duration must be positive"},
    BadSkeletonField{R"("skeleton": "../Skeletons/guest")", "no skeleton"},
    BadSkeletonField{R"("skeleton": "guest", "animation": "fly")", "no animation 'fly'"},
    BadSkeletonField{R"("skeleton": "guest", "skin": "wangluo")", "no skin 'wangluo'"}));

TEST_F(SkeletonAnimationTest, DestroyedSkeletonDropsItsCallbacksUnreported) {
    ASSERT_EQ(Load(R"("skeleton": "guest", "animation": "daiji", "loop": false)"), "");
    SkeletonAnimation& guest = Guest();
    std::vector<std::string> reports;
    auto entry = guest.state().Current(0);
    entry->onComplete = [&](TrackEntry&) { reports.push_back("complete"); };
    entry->onEnd = [&](TrackEntry&) { reports.push_back("end"); };
    Subscription ends = guest.state().onEnd.Subscribe([&](TrackEntry&) { reports.push_back("state end"); });
    // Stops at 0.5 s of the 1 s clip, so nothing has completed yet. The 60 frames after the
    // destroy would carry it past its end.
    Frames(30, 1.0 / 60);
    engine().Destroy(*engine().FindByName("Guest"));
    Frames(60, 1.0 / 60);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(engine().FindByName("Guest", true), nullptr);
}

TEST_F(SkeletonAnimationTest, CallbackDestroyingTheObjectSilencesTheRestOfTheStep) {
    ASSERT_EQ(Load(R"("skeleton": "guest", "animation": "zoulu")"), "");
    SkeletonAnimation& guest = Guest();
    int completes = 0;
    // The entry's own callback runs before the subscribers of the whole state. Were it the other
    // way round, the subscriber below would already have counted and the total would be 2.
    guest.state().Current(0)->onComplete = [&](TrackEntry&) {
        ++completes;
        engine().Destroy(guest.gameObject());
    };
    Subscription others = guest.state().onComplete.Subscribe([&](TrackEntry&) { ++completes; });
    Frames(1, 2.2);  // four loops end inside this one frame
    EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonAnimationTest, InitializeKeepsTheSkinGivenBeforeAndTheSubscriptions) {
    ASSERT_EQ(Load(R"("skeleton": "guest", "animation": "daiji")"), "");
    SkeletonAnimation& guest = Guest();
    int starts = 0;
    Subscription counting = guest.state().onStart.Subscribe([&](TrackEntry&) { ++starts; });
    Frames(1);
    guest.SetAnimationName("zoulu");
    // Mirroring is there to be undone: Initialize puts the scale back to 1, while the skin and the
    // assigned animation name are kept.
    guest.skeleton().SetScaleX(-1);
    EXPECT_TRUE(guest.SetSkin("zhaopai"));
    guest.Initialize();
    EXPECT_EQ(guest.skeleton().Skin(), "zhaopai");
    EXPECT_EQ(guest.skeleton().ScaleX(), 1);
    EXPECT_EQ(guest.AnimationName(), "zoulu") << "an assigned name becomes the starting animation";
    Frames(1);
    // The subscription was taken before Initialize and is still counted on afterwards: two starts
    // in all, one for each animation that got to play.
    EXPECT_EQ(starts, 2);
}

TEST_F(SkeletonAnimationTest, AssigningThePlayingNameDoesNotRestartIt) {
    ASSERT_EQ(Load(R"("skeleton": "guest", "animation": "daiji")"), "");
    SkeletonAnimation& guest = Guest();
    Frames(12, 1.0 / 60);
    auto playing = guest.state().Current(0);
    guest.SetAnimationName("daiji");
    EXPECT_EQ(guest.state().Current(0), playing);
    // Only the looping setting differs now, which is enough for the same name to start a new
    // entry.
    guest.loop = false;
    guest.SetAnimationName("daiji");
    EXPECT_NE(guest.state().Current(0), playing);
    EXPECT_FALSE(guest.state().Current(0)->Loop());
    LogCapture capture;
    // An unknown name is logged and leaves the current animation in place instead of clearing it.
    guest.SetAnimationName("daiji9");
    EXPECT_EQ(guest.AnimationName(), "daiji");
    EXPECT_TRUE(capture.Contains("Animation not found: daiji9"));
}

}  // namespace
}  // namespace platform
