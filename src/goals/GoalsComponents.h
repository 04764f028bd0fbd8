#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers the component types of the goals for scene and template data.
void RegisterGoalsComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
