#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers every component type of the game (and the engine's own) for scene and template data.
void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
