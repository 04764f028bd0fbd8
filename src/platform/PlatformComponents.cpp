#include "platform/PlatformComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/WorldComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Register<Text>("Text");
    registry.Register<Slider>("Slider");
    registry.Register<Button>("Button");
    RegisterWorldComponents(registry);
}

}  // namespace platform
