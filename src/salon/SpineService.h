#pragma once
#include "platform/Handle.h"
#include "platform/TapTarget.h"
#include "platform/anim/SkeletonAnimation.h"
#include "salon/Service.h"

namespace Vexel {

// A seat drawn by a skeletal animation: the production and feature buildings. Its level picks
// the idle animation and is announced to the building's own components with the message "Init";
// a tap on it built is forwarded to them as "OnTargetClick", a tap on it unbuilt opens the
// window to buy it.
class SpineService : public Service, public platform::TapTarget {
public:
    platform::Handle<platform::SkeletonAnimation> skAnimation;

    void SetLevel(int level) override;
    platform::SkeletonAnimation* GetMeshRenderer() const { return skAnimation.Get(); }
    void OnColliderRelease() override;

    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
