#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/anim/SkeletonAnimation.h"

namespace Vexel {

// The animated "busy" bubble over a beauty station while it serves.
class ServerBubble : public platform::Component {
public:
    platform::Handle<platform::SkeletonAnimation> skeletonAnimation;

    void Show();
    void EndShow();

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
};

}  // namespace Vexel
