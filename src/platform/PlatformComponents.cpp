/*
 * Fills the given registry with the built-in component types: the interface and world groups
 * through their own helpers, and three more directly, each pairing a C++ type with a name.
 */
#include "platform/PlatformComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/WorldComponents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/UIAnimator.h"
#include "platform/nav/NavMesh.h"
#include "platform/ui/UiComponents.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterUiComponents(registry);
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
    registry.Register<UIAnimator>("UIAnimator");
    registry.Register<NavMesh>("NavMesh");
    RegisterWorldComponents(registry);
}

}  // namespace platform
