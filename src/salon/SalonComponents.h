#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

// Registers the component types of the salon floor: guests, queues, walking and stations for scene and template data.
void RegisterSalonComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
