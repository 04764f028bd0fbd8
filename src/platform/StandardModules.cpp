/*
 * Fills an engine with its shared services and lets the collider taps ask the interface whether a
 * pointer is over it.
 */
#include "platform/StandardModules.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/WorldComponents.h"
#include "platform/nav/PathService.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/services/PlatformServices.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

void AddStandardModules(Engine& engine) {
    TweenModule::Of(engine);
    engine.AddModule(std::make_unique<PathService>());
    AddWorldModules(engine);
    // Interface elements block world taps.
    UiEventSystem& events = UiEventSystem::Of(engine);
    // The callback keeps a reference to the event system, which must therefore live as long as the
    // callback can be called.
    ColliderTaps::Of(engine).SetPointerOverInterface(
        [&events](int pointerId) { return events.IsPointerOverInterface(pointerId); });
    PlatformServices::Of(engine);
}

}  // namespace platform
