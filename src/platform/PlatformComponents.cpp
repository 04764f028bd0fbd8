#include "platform/PlatformComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/WorldComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/UIAnimator.h"
#include "platform/nav/NavMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Register<Text>("Text");
    registry.Register<Slider>("Slider");
    registry.Register<Button>("Button");
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    registry.Register<UIAnimator>("UIAnimator");
    registry.Register<NavMesh>("NavMesh");
    RegisterWorldComponents(registry);
}

}  // namespace platform
