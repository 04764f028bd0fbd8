#pragma once
#include <variant>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace Vexel {

// An effect played once over a target and scaled to the target's width: the puff over a seat
// that was just built or upgraded. It is hidden between plays and reused.
class ScaledSpineEffect : public platform::Component {
public:
    // A sprite seat's picture or a skeletal seat's skeleton.
    using Target =
        std::variant<platform::Handle<platform::SpriteRenderer>, platform::Handle<platform::SkeletonAnimation>>;

    platform::Handle<platform::SkeletonAnimation> effectAnim;

    void Play(const Target& target);
    void DelayPlay(Target target, float del);

    void LoadFields(platform::FieldReader& fields) override;

private:
    platform::Routine Delayed(Target target, float del);
};

}  // namespace Vexel
