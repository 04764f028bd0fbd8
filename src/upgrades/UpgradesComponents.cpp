#include "upgrades/UpgradesComponents.h"

#include "platform/ComponentRegistry.h"
#include "upgrades/ADPanel.h"
#include "upgrades/AdvertiseClickPanel.h"
#include "upgrades/AdvertiseItem.h"
#include "upgrades/AdvertisePanel.h"
#include "upgrades/BufferPanel.h"

namespace Vexel {

void RegisterUpgradesComponents(platform::ComponentRegistry& registry) {
    registry.Register<ADPanel>("ADPanel");
    registry.Register<BufferPanel>("BufferPanel");
    registry.Register<AdvertisePanel>("AdvertisePanel");
    registry.Register<AdvertiseItem>("AdvertiseItem");
    registry.Register<AdvertiseClickPanel>("AdvertiseClickPanel");
}

}  // namespace Vexel
