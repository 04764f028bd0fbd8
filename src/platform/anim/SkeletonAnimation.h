#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"

namespace platform {

enum class MaskInteraction { None, VisibleInsideMask };

// A skeleton in the salon or the interface, played by the stand-in. Scene data:
//   {"type": "SkeletonAnimation", "skeleton": "guest", "animation": "daiji", "loop": true,
//    "skin": "default", "timeScale": 1}
// The skeleton, its skin and animation must exist. The skin and the starting animation are
// applied when the component is created and on every Initialize. Its animation advances with
// the frame while the object is active; once it is destroyed nothing more is reported.
class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Replaces the skeleton (objects built by code); state-wide subscriptions are lost with the old one.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return skeleton_.Data(); }
    // Starts afresh: entries dropped unreported, the skeleton reset and given the current skin,
    // then the starting animation on track 0. State-wide subscriptions stay.
    void Initialize();

    AnimationState& state() { return *state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // The skin worn now and after every Initialize; an unknown one is logged and changes nothing.
    bool SetSkin(std::string_view name);
    // The animation on track 0 (empty when none). Assigning plays it on track 0 with `loop`,
    // unless it already plays that way, and makes it the starting animation.
    std::string AnimationName() const { return state_->CurrentName(0); }
    void SetAnimationName(std::string_view name);

    // Drawn size in world units: the data's size times the object's scale and the
    // skeleton's own horizontal scale.
    Vec2 WorldSize() const;

    bool loop = true;
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::shared_ptr<const Material> materialOverride;  // none draws the skeleton's own look

private:
    Skeleton skeleton_{nullptr};
    std::unique_ptr<AnimationState> state_;
    std::string skin_;
    std::string animation_;
};

}  // namespace platform
