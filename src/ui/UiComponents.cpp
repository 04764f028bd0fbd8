#include "ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"

namespace Vexel {

void RegisterUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<Multilingual>("Multilingual");
    registry.Register<ImageText>("ImageText");
    registry.Register<Tips>("Tips");
}

}  // namespace Vexel
