#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers core's component types for scene and template data. The start-up object
// (GameManager) is registered by the game, which hands it the subsystems' start-up steps.
void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
