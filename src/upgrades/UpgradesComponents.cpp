/*
 * Fills the registry it is given with the panel and item classes of the upgrade windows, each
 * under a text name. It keeps no state of its own, so the entries live in the caller's registry. A
 * new component needs its header included above and a line in the function below.
 */
#include "upgrades/UpgradesComponents.h"

#include "platform/ComponentRegistry.h"
#include "upgrades/ADDialogPanel.h"
#include "upgrades/AdornInfoPanel.h"
#include "upgrades/AdornItem.h"
#include "upgrades/AdornPanel.h"
#include "upgrades/ADPanel.h"
#include "upgrades/AdvertiseClickPanel.h"
#include "upgrades/AdvertiseItem.h"
#include "upgrades/AdvertisePanel.h"
#include "upgrades/BufferPanel.h"
#include "upgrades/CustomInfoPanel.h"
#include "upgrades/CustomItem.h"
#include "upgrades/CustomPanel.h"
#include "upgrades/CustomShowPanel.h"
#include "upgrades/EmployeeInfoPanel.h"
#include "upgrades/EmployeeItem.h"
#include "upgrades/EmployeePanel.h"
#include "upgrades/HairInfoPanel.h"
#include "upgrades/HairItem.h"
#include "upgrades/HairPanel.h"
#include "upgrades/NewFuncPanel.h"
#include "upgrades/NewFuncPanel_2.h"

namespace Vexel {

void RegisterUpgradesComponents(platform::ComponentRegistry& registry) {
    // The class and its name are given separately. Renaming the class in code leaves the text as
    // it was, and the text has to go on matching what the scene and template data say.
    registry.Register<AdornInfoPanel>("AdornInfoPanel");
    registry.Register<AdornPanel>("AdornPanel");
    registry.Register<AdornItem>("AdornItem");
    registry.Register<HairInfoPanel>("HairInfoPanel");
    registry.Register<HairPanel>("HairPanel");
    registry.Register<HairItem>("HairItem");
    registry.Register<CustomPanel>("CustomPanel");
    registry.Register<CustomItem>("CustomItem");
    registry.Register<CustomInfoPanel>("CustomInfoPanel");
    registry.Register<CustomShowPanel>("CustomShowPanel");
    registry.Register<ADDialogPanel>("ADDialogPanel");
    registry.Register<ADPanel>("ADPanel");
    registry.Register<BufferPanel>("BufferPanel");
    registry.Register<AdvertisePanel>("AdvertisePanel");
    registry.Register<AdvertiseItem>("AdvertiseItem");
    registry.Register<AdvertiseClickPanel>("AdvertiseClickPanel");
    registry.Register<EmployeePanel>("EmployeePanel");
    registry.Register<EmployeeItem>("EmployeeItem");
    registry.Register<EmployeeInfoPanel>("EmployeeInfoPanel");
    // BackYardLock passes this same text when it opens its unlock window, so the two must change
    // together.
    registry.Register<NewFuncPanel>("NewFuncPanel");
    registry.Register<NewFuncPanel_2>("NewFuncPanel_2");
}

}  // namespace Vexel
