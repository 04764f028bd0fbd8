#include "upgrades/UpgradesComponents.h"

#include "platform/ComponentRegistry.h"
#include "upgrades/ADPanel.h"
#include "upgrades/AdvertiseClickPanel.h"
#include "upgrades/AdvertiseItem.h"
#include "upgrades/AdvertisePanel.h"
#include "upgrades/BufferPanel.h"
#include "upgrades/EmployeeInfoPanel.h"
#include "upgrades/EmployeeItem.h"
#include "upgrades/EmployeePanel.h"
#include "upgrades/NewFuncPanel.h"
#include "upgrades/NewFuncPanel_2.h"

namespace Vexel {

void RegisterUpgradesComponents(platform::ComponentRegistry& registry) {
    registry.Register<ADPanel>("ADPanel");
    registry.Register<BufferPanel>("BufferPanel");
    registry.Register<AdvertisePanel>("AdvertisePanel");
    registry.Register<AdvertiseItem>("AdvertiseItem");
    registry.Register<AdvertiseClickPanel>("AdvertiseClickPanel");
    registry.Register<EmployeePanel>("EmployeePanel");
    registry.Register<EmployeeItem>("EmployeeItem");
    registry.Register<EmployeeInfoPanel>("EmployeeInfoPanel");
    registry.Register<NewFuncPanel>("NewFuncPanel");
    registry.Register<NewFuncPanel_2>("NewFuncPanel_2");
}

}  // namespace Vexel
