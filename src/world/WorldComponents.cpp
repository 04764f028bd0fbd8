#include "world/WorldComponents.h"

#include "platform/ComponentRegistry.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/DropPrestige.h"
#include "world/DropRareCoin.h"
#include "world/DummyService.h"
#include "world/ScaledSpineEffect.h"
#include "world/SpineEffect.h"
#include "world/WatchArea.h"
#include "world/XuanchuanQiQiuRen.h"

namespace Vexel {

void RegisterWorldComponents(platform::ComponentRegistry& registry) {
    registry.Register<CoinThrower>("CoinThrower");
    registry.Register<DropCoin>("DropCoin");
    registry.Register<DropPrestige>("DropPrestige");
    registry.Register<DropRareCoin>("DropRareCoin");
    registry.Register<WatchArea>("WatchArea");
    registry.Register<DummyService>("DummyService");
    registry.Register<SpineEffect>("SpineEffect");
    registry.Register<ScaledSpineEffect>("ScaledSpineEffect");
    registry.Register<XuanchuanQiQiuRen>("XuanchuanQiQiuRen");
}

}  // namespace Vexel
