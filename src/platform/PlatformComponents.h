#pragma once

namespace platform {

class ComponentRegistry;

// Registers the engine's own component types (interface widgets and the like) for scene data.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace platform
