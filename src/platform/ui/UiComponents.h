#pragma once

namespace platform {

class ComponentRegistry;

// Registers the interface widgets under their type names and the "rect" transform kind.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
