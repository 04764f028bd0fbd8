/*
 * Runs an animator component inside a loaded scene, so that its state machine is stepped by engine
 * frames rather than by hand. Load wraps a controller in a one-object scene and returns the load
 * error, or an empty string. The tests cover playing a triggered clip, restarting when the panel
 * is shown again, and reporting a bad controller.
 */
#include "platform/anim/UIAnimator.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

class UIAnimatorTest : public testsupport::EngineFixture {
protected:
    UIAnimatorTest() { RegisterPlatformComponents(engine().registry()); }

    std::string Load(const std::string& controller) {
        WriteData("Scenes/Case.json", R"({"objects": [{"name": "MiniGamePanel", "components": [
            {"type": "UIAnimator", "controller": )" + controller + "}]}]}");
        LogCapture quiet;
        engine().LoadSceneNow("Case");
        return engine().ErrorCount() ? engine().LastError() : std::string();
    }
};

constexpr const char* kShuffle = R"({
    "states": [{"name": "Idle", "duration": 1, "loop": true}, {"name": "Shuffle", "duration": 1.5}],
    "transitions": [{"from": "Idle", "to": "Shuffle", "trigger": "Open"}, {"from": "Shuffle", "to": "Idle"}]})";

TEST_F(UIAnimatorTest, TriggerPlaysTheClipWithTheFramesAndShowingRestarts) {
    ASSERT_EQ(Load(kShuffle), "");
    GameObject& panel = *engine().FindByName("MiniGamePanel");
    UIAnimator& animator = *panel.GetComponent<UIAnimator>();
    std::vector<std::string> finished;
    animator.machine()->onStateFinished = [&](const std::string& state) { finished.push_back(state); };
    Frames(1);
    animator.SetTrigger("Open");
    // Half a second in, Shuffle still has 1 s to go, so hiding the panel interrupts it.
    Frames(30, 1.0 / 60);
    EXPECT_EQ(animator.machine()->CurrentState(), "Shuffle");
    panel.SetActive(false);
    panel.SetActive(true);
    // Showing the panel is enough to restart the machine; no frame is needed.
    EXPECT_EQ(animator.machine()->CurrentState(), "Idle");

    animator.SetTrigger("Open");
    // 100 frames are about 1.67 s, past Shuffle's 1.5 s. The single report shows that the
    // interrupted run was not counted and that the callback outlived the restart.
    Frames(100, 1.0 / 60);
    EXPECT_EQ(finished, std::vector<std::string>{"Shuffle"});
    EXPECT_EQ(animator.machine()->CurrentState(), "Idle");
}

TEST_F(UIAnimatorTest, BrokenControllerIsASceneError) {
    std::string error = Load(R"({"states": [{"name": "Idle", "duration": 1}], "transitions": [{"from": "Idle", "to": "Gone"}]})");
    EXPECT_NE(error.find("unknown state \"Gone\""), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
