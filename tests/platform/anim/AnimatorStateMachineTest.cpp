/*
 * Drives a small three-state controller through manual steps and checks which state is current,
 * how long it has run and which finishes were reported. The fixture parses the controller from
 * JSON and collects finished state names through the machine's callback. A test sets triggers,
 * then calls Step, since triggers take effect only there. Time left over after a state ends
 * carries into the next one, so the expected times are sums worked out below. A last test feeds
 * malformed controllers to the parser.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace platform {
namespace {

using nlohmann::json;

class AnimatorStateMachineTest : public testing::Test {
protected:
    AnimatorStateMachineTest()
        : machine(std::make_shared<const AnimatorController>(AnimatorController::FromJson(json::parse(R"({
            "states": [{"name": "Idle", "duration": 1, "loop": true}, {"name": "Shuffle", "duration": 1.5},
                       {"name": "Hidden", "duration": 0.5}],
            "transitions": [
                {"from": "Idle", "to": "Shuffle", "trigger": "Open"},
                {"from": "Shuffle", "to": "Idle"},
                {"from": "*", "to": "Hidden", "trigger": "Hide"}]})")))) {
        machine.onStateFinished = [this](const std::string& state) { finished.push_back(state); };
    }

    AnimatorStateMachine machine;
    std::vector<std::string> finished;
};

TEST_F(AnimatorStateMachineTest, TriggerActsOnTheNextStepAndTheClipReturnsToIdle) {
    EXPECT_EQ(machine.CurrentState(), "Idle");
    machine.SetTrigger("Open");
    EXPECT_EQ(machine.CurrentState(), "Idle");
    machine.Step(0.5f);
    EXPECT_EQ(machine.CurrentState(), "Shuffle");
    // The transition is taken before time is added, so Shuffle receives the whole 0.5 s step.
    EXPECT_FLOAT_EQ(machine.StateTime(), 0.5f);
    EXPECT_FALSE(machine.IsTriggerSet("Open"));
    machine.Step(1.2f);
    EXPECT_EQ(finished, std::vector<std::string>{"Shuffle"});
    EXPECT_EQ(machine.CurrentState(), "Idle");
    // 0.5 + 1.2 = 1.7 s, which is 0.2 s past Shuffle's 1.5 s, and Idle starts with that remainder.
    EXPECT_NEAR(machine.StateTime(), 0.2f, 1e-6f);
    machine.Step(10);
    EXPECT_EQ(finished.size(), 1u) << "a looping state never finishes";
}

TEST_F(AnimatorStateMachineTest, TriggerWaitsForAStateThatCanUseIt) {
    machine.SetTrigger("Open");
    machine.Step(0.1f);
    machine.SetTrigger("Open");
    machine.Step(1.5f);  // Shuffle ends at 1.4, back to Idle, and the waiting trigger restarts it
    EXPECT_EQ(machine.CurrentState(), "Shuffle");
    EXPECT_NEAR(machine.StateTime(), 0.1f, 1e-6f);

    // Resetting withdraws the waiting trigger, so this time 0.1 + 1.5 = 1.6 s ends Shuffle and
    // Idle is kept.
    machine.SetTrigger("Open");
    machine.ResetTrigger("Open");
    machine.Step(1.5f);
    EXPECT_EQ(machine.CurrentState(), "Idle");
}

TEST_F(AnimatorStateMachineTest, AnyStateTriggerAndFinishWithoutExit) {
    machine.SetTrigger("Open");
    machine.Step(0.1f);
    machine.SetTrigger("Hide");
    machine.Step(0.7f);
    EXPECT_EQ(machine.CurrentState(), "Hidden");
    // Shuffle was interrupted at 0.1 s, so it must not be reported as finished.
    EXPECT_EQ(finished, std::vector<std::string>{"Hidden"});
    // Hidden lasts 0.5 s and has no way out: it reports its finish once, stays current, and its
    // time runs on past its duration.
    EXPECT_NEAR(machine.StateTime(), 0.7f, 1e-6f);
    machine.Reset();
    EXPECT_EQ(machine.CurrentState(), "Idle");
}

TEST_F(AnimatorStateMachineTest, UnknownTriggerIsLoggedAndIgnored) {
    LogCapture capture;
    machine.SetTrigger("Close");
    EXPECT_TRUE(capture.Contains("Animator trigger not found: Close"));
    EXPECT_FALSE(machine.IsTriggerSet("Close"));
}

TEST(AnimatorController, RejectsBrokenData) {
    // In order: no states, a zero duration, a duplicate name, an unknown default state, an unknown
    // target, and an any-state transition without a trigger.
    const char* broken[] = {
        R"({"states": []})",
        R"({"states": [{"name": "A", "duration": 0}]})",
        R"({"states": [{"name": "A", "duration": 1}, {"name": "A", "duration": 1}]})",
        R"({"states": [{"name": "A", "duration": 1}], "defaultState": "B"})",
        R"({"states": [{"name": "A", "duration": 1}], "transitions": [{"from": "A", "to": "B", "trigger": "T"}]})",
        R"({"states": [{"name": "A", "duration": 1}], "transitions": [{"from": "*", "to": "A"}]})",
    };
    for (const char* text : broken) EXPECT_THROW(AnimatorController::FromJson(json::parse(text)), std::invalid_argument) << text;
}

}  // namespace
}  // namespace platform
