/*
 * Ties a state machine to an object's life: loading builds it from the scene's controller,
 * enabling resets it and each update steps it by the frame time. The machine is optional, so the
 * methods using it test for it first.
 */
#include "platform/anim/UIAnimator.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"

namespace platform {

void UIAnimator::LoadFields(FieldReader& fields) {
    const nlohmann::json* controller = fields.Raw("controller");
    if (!controller) return;
    try {
        SetController(std::make_shared<const AnimatorController>(AnimatorController::FromJson(*controller)));
    } catch (const std::invalid_argument& error) {
        fields.Fail("controller", error.what());
    }
}

void UIAnimator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The old machine goes with its state, set triggers and onStateFinished callback, and pointers
    // obtained from machine() no longer hold.
    machine_ = std::make_unique<AnimatorStateMachine>(std::move(controller));
}

void UIAnimator::OnEnable() {
    if (machine_) machine_->Reset();
}

void UIAnimator::OnUpdate() {
    if (machine_) machine_->Step(engine().DeltaTime());
}

void UIAnimator::SetTrigger(std::string_view trigger) {
    if (!machine_) {
        Log::Warning("Animator without controller on " + gameObject().Path() + ": trigger " + std::string(trigger));
        return;
    }
    machine_->SetTrigger(trigger);
}

void UIAnimator::ResetTrigger(std::string_view trigger) {
    if (machine_) machine_->ResetTrigger(trigger);
}

}  // namespace platform
