#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Vexel {

void RegisterUpgradesComponents(platform::ComponentRegistry& registry);

}  // namespace Vexel
