#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers the component types of the interface for scene and template data.
void RegisterUiComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
