#include "core/GameComponents.h"

#include "core/ClickAble.h"
#include "core/GameManager.h"
#include "core/Res.h"
#include "core/RunGame.h"
#include "core/SceneLoading.h"
#include "core/Tasks.h"
#include "goals/DataExchangeCenter.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlatformComponents.h"
#include "salon/AbstractCharacter.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"
#include "salon/PathAgent.h"
#include "salon/SpineCharacter.h"

namespace Vexel {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    platform::RegisterPlatformComponents(registry);
    registry.Register<GameManager>("GameManager");
    registry.Register<SceneLoading>("SceneLoading");
    registry.Register<Res>("Res");
    registry.Register<RunGame>("RunGame");
    registry.Register<ClickAble>("ClickAble");
    registry.Register<Tasks>("Tasks");
    registry.Register<DataExchangeCenter>("DataExchangeCenter");
    registry.Register<Multilingual>("Multilingual");
    registry.Register<ImageText>("ImageText");
    registry.Register<Tips>("Tips");
    registry.Register<AbstractCharacter>("AbstractCharacter");
    registry.Register<PathAgent>("PathAgent");
    registry.Register<SpineCharacter>("SpineCharacter");
}

}  // namespace Vexel
