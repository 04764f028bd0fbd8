#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers the component types of the upgrade and collection windows for scene and template data.
void RegisterUpgradesComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
