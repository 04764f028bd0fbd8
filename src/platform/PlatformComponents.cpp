#include "platform/PlatformComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/UiComponents.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterUiComponents(registry);
}

}  // namespace platform
