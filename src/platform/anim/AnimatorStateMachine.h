#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace platform {

// Runs an interface animator. A trigger stays set until a transition takes it (or it is
// reset), so a trigger set in a state that cannot use it waits for one that can. Triggers
// are looked at in Step, never in SetTrigger. Time left over when a state finishes carries
// into the next state.
class AnimatorStateMachine {
public:
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    // An unknown trigger is logged and ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    const std::string& CurrentState() const { return state_->name; }
    // Seconds since the current state was entered.
    float StateTime() const { return float(time_); }

    void Step(float dt);
    // Back to the default state with no trigger set.
    void Reset();

    // Runs when a state that does not loop reaches its end, before its exit transition.
    std::function<void(const std::string& state)> onStateFinished;

private:
    void Enter(const std::string& state);
    void TakeTriggeredTransition();
    const AnimatorTransition* ExitTransition() const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorStateData* state_ = nullptr;
    double time_ = 0;
    bool finished_ = false;
    std::vector<std::string> triggers_;
};

}  // namespace platform
