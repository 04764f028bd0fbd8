/*
 * Fills one registry with the component types of the platform and of the game's layers, so that
 * objects described in data can be given components by name.
 */
#include "game/GameComponents.h"

#include <memory>

#include "core/CoreComponents.h"
#include "core/GameManager.h"
#include "game/GameStartup.h"
#include "goals/GoalsComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformComponents.h"
#include "salon/SalonComponents.h"
#include "ui/UiComponents.h"
#include "upgrades/UpgradesComponents.h"
#include "world/WorldComponents.h"

namespace Vexel {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    platform::RegisterPlatformComponents(registry);
    // This type has its own factory because its constructor takes an argument: each GameManager
    // receives a new GameStartup, handed over by unique_ptr.
    registry.Register("GameManager", [](platform::GameObject& object) -> platform::Component& {
        return object.AddComponent<GameManager>(std::make_unique<GameStartup>());
    });
    RegisterCoreComponents(registry);
    RegisterUiComponents(registry);
    RegisterSalonComponents(registry);
    RegisterWorldComponents(registry);
    RegisterGoalsComponents(registry);
    RegisterUpgradesComponents(registry);
}

}  // namespace Vexel
