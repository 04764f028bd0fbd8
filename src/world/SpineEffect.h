#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Vexel {

// A named animated effect that plays once and vanishes, loops, or hides.
class SpineEffect : public platform::Component {
public:
    platform::Handle<platform::SkeletonAnimation> spineEffect;
    std::string effectName;

    void PlayOnceThenDelete();
    void Loop();
    void StopAndHide();

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
