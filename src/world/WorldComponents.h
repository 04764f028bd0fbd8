#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers the component types of the world objects: drops, scene effects and seat placeholders for scene and template data.
void RegisterWorldComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
