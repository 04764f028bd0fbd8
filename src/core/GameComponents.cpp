#include "core/GameComponents.h"

#include "core/ClickAble.h"
#include "core/GameManager.h"
#include "core/RunGame.h"
#include "core/SceneLoading.h"
#include "core/Tasks.h"
#include "goals/DataExchangeCenter.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformComponents.h"

namespace Vexel {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    platform::RegisterPlatformComponents(registry);
    registry.Register<GameManager>("GameManager");
    registry.Register<SceneLoading>("SceneLoading");
    registry.Register<RunGame>("RunGame");
    registry.Register<ClickAble>("ClickAble");
    registry.Register<Tasks>("Tasks");
    registry.Register<DataExchangeCenter>("DataExchangeCenter");
}

}  // namespace Vexel
