/*
 * Binds core's component classes to the type names that scene and template data use. Each text
 * must match the data exactly, so renaming a class need not change its text.
 */
#include "core/CoreComponents.h"

#include "core/ClickAble.h"
#include "core/Res.h"
#include "core/RunGame.h"
#include "core/SceneLoading.h"
#include "core/Tasks.h"
#include "platform/ComponentRegistry.h"

namespace Vexel {

void RegisterCoreComponents(platform::ComponentRegistry& registry) {
    registry.Register<SceneLoading>("SceneLoading");
    registry.Register<Res>("Res");
    registry.Register<RunGame>("RunGame");
    registry.Register<ClickAble>("ClickAble");
    registry.Register<Tasks>("Tasks");
}

}  // namespace Vexel
