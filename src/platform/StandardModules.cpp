#include "platform/StandardModules.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/WorldComponents.h"
#include "platform/nav/PathService.h"
#include "platform/tween/TweenModule.h"

namespace platform {

void AddStandardModules(Engine& engine) {
    TweenModule::Of(engine);
    engine.AddModule(std::make_unique<PathService>());
    AddWorldModules(engine);
}

}  // namespace platform
