/*
 * Plays a controller's states against a clock. Each Step first lets a set trigger move the
 * machine, then spends the frame's time in the current state and, when that state ends, follows
 * its untriggered transition. Every change of state goes through Enter, which restarts the clock
 * and clears finished_.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Reset();
}

void AnimatorStateMachine::SetTrigger(std::string_view trigger) {
    if (!controller_->HasTrigger(trigger)) {
        Log::Warning("Animator trigger not found: " + std::string(trigger));
        return;
    }
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void AnimatorStateMachine::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool AnimatorStateMachine::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void AnimatorStateMachine::Reset() {
    triggers_.clear();
    Enter(controller_->DefaultState());
}

void AnimatorStateMachine::Enter(const std::string& state) {
    state_ = controller_->FindState(state);
    time_ = 0;
    finished_ = false;
}

void AnimatorStateMachine::TakeTriggeredTransition() {
    // The controller's order decides when several transitions fit: the first one wins. Only its
    // trigger is used up; others stay set for the next pass. A transition from "*" fits every
    // state.
    for (const AnimatorTransition& transition : controller_->Transitions()) {
        if (!transition.trigger || !IsTriggerSet(*transition.trigger)) continue;
        if (transition.from != "*" && transition.from != state_->name) continue;
        ResetTrigger(*transition.trigger);
        Enter(transition.to);
        return;
    }
}

const AnimatorTransition* AnimatorStateMachine::ExitTransition() const {
    for (const AnimatorTransition& transition : controller_->Transitions())
        if (!transition.trigger && transition.from == state_->name) return &transition;
    return nullptr;
}

void AnimatorStateMachine::Step(float dt) {
    double left = std::max(0.0f, dt);
    for (;;) {
        TakeTriggeredTransition();
        // A looping or already finished state takes all the time, so time_ may grow past the
        // duration. Otherwise, with duration 1, time_ 0.75 and 0.5 left, 0.25 ends the state and
        // 0.25 goes on to the next pass.
        if (state_->loop || finished_ || left < state_->duration - time_) {
            time_ += left;
            return;
        }
        left -= state_->duration - time_;
        time_ = state_->duration;
        finished_ = true;
        // Calling a copy lets the callback replace or clear onStateFinished while it runs.
        if (auto callback = onStateFinished) callback(state_->name);
        // The callback may have reset the machine; then the new state takes the time left.
        if (!finished_) continue;
        // Without an exit transition finished_ stays true, so the next pass rests in this state
        // instead of reporting its end again.
        if (const AnimatorTransition* exit = ExitTransition()) Enter(exit->to);
    }
}

}  // namespace platform
