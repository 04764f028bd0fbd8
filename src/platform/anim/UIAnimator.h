#pragma once
#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateMachine.h"

namespace platform {

// An interface animator driven by named triggers. Scene data:
//   {"type": "UIAnimator", "controller": {<states and transitions, see AnimatorController>}}
// It restarts in its default state whenever its object is shown, and advances with the frame.
class UIAnimator : public Component {
public:
    void LoadFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // None until a controller is set.
    AnimatorStateMachine* machine() { return machine_.get(); }

    // Logged and ignored without a controller.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

private:
    std::unique_ptr<AnimatorStateMachine> machine_;
};

}  // namespace platform
