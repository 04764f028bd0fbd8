#include "upgrades/UpgradesComponents.h"

#include "platform/ComponentRegistry.h"
#include "upgrades/NewFuncPanel.h"
#include "upgrades/NewFuncPanel_2.h"

namespace Vexel {

void RegisterUpgradesComponents(platform::ComponentRegistry& registry) {
    registry.Register<NewFuncPanel>("NewFuncPanel");
    registry.Register<NewFuncPanel_2>("NewFuncPanel_2");
}

}  // namespace Vexel
