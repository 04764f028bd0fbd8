/*
 * Binds the game's component types to text names in a registry supplied by the caller. The
 * platform's own components go in first, then the start-up, interface, salon and world components
 * of the game. Nothing is created or kept here: the function only fills the registry. A new
 * component needs its header among the includes, because Register is instantiated with the type,
 * and a line of its own in the function.
 */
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
#include "salon/ChoosehairBubble.h"
#include "salon/GameContext.h"
#include "salon/GuestQueue.h"
#include "salon/HaircutProgressbar.h"
#include "salon/HaircutServer.h"
#include "salon/MeiRongServer.h"
#include "salon/NailArtServer.h"
#include "salon/PathAgent.h"
#include "salon/SPAServer.h"
#include "salon/Server.h"
#include "salon/ServerBubble.h"
#include "salon/Service.h"
#include "salon/SpineCharacter.h"
#include "salon/SpineService.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "salon/zuliaoServer.h"
#include "ui/BagsPanel.h"
#include "ui/ButtonScale.h"
#include "ui/CanvasM.h"
#include "ui/DialogPanel.h"
#include "ui/EventPenetrate.h"
#include "ui/ExitGamePanel.h"
#include "ui/GameObjectFollower.h"
#include "ui/HpBar.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/OutLine.h"
#include "ui/PraisePanel.h"
#include "ui/SafeSceen.h"
#include "ui/SettingPanel.h"
#include "ui/SettingPanel_2.h"
#include "ui/SettingPanel_3.h"
#include "ui/Tips.h"
#include "ui/WindowShell.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/DropPrestige.h"
#include "world/DropRareCoin.h"
#include "world/DummyService.h"
#include "world/ScaledSpineEffect.h"
#include "world/SpineEffect.h"
#include "world/WatchArea.h"

namespace Vexel {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    platform::RegisterPlatformComponents(registry);
    // The template argument and the string are independent as far as the compiler is concerned.
    // Each pair here spells the type name exactly, and a mismatch would still compile, so a
    // renamed class needs a deliberate decision about its string. Whatever asks for a component by
    // name has to use the spelling given here, including case.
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
    registry.Register<CanvasM>("CanvasM");
    registry.Register<WindowShell>("WindowShell");
    registry.Register<DialogPanel>("DialogPanel");
    registry.Register<ExitGamePanel>("ExitGamePanel");
    registry.Register<PraisePanel>("PraisePanel");
    registry.Register<BagsPanel>("BagsPanel");
    // The three setting panels are separate types with separate names. When copying such a line,
    // change both the type and the string, or one type ends up under two names or two types under
    // one.
    registry.Register<SettingPanel>("SettingPanel");
    registry.Register<SettingPanel_2>("SettingPanel_2");
    registry.Register<SettingPanel_3>("SettingPanel_3");
    registry.Register<OutLine>("OutLine");
    registry.Register<ButtonScale>("ButtonScale");
    registry.Register<GameObjectFollower>("GameObjectFollower");
    registry.Register<HpBar>("HpBar");
    registry.Register<EventPenetrate>("EventPenetrate");
    // Unusual spellings such as SafeSceen and the lower-case zuliaoServer match their class names;
    // correcting only the string would change the name the type is registered under.
    registry.Register<SafeSceen>("SafeSceen");
    registry.Register<AbstractCharacter>("AbstractCharacter");
    registry.Register<PathAgent>("PathAgent");
    registry.Register<SpineCharacter>("SpineCharacter");
    registry.Register<GameContext>("GameContext");
    registry.Register<GuestQueue>("GuestQueue");
    registry.Register<Server>("Server");
    registry.Register<Service>("Service");
    registry.Register<SpineService>("SpineService");
    registry.Register<ServerBubble>("ServerBubble");
    registry.Register<HaircutServer>("HaircutServer");
    registry.Register<HaircutProgressbar>("HaircutProgressbar");
    registry.Register<ChoosehairBubble>("ChoosehairBubble");
    registry.Register<SPAServer>("SPAServer");
    registry.Register<MeiRongServer>("MeiRongServer");
    registry.Register<NailArtServer>("NailArtServer");
    registry.Register<zuliaoServer>("zuliaoServer");
    registry.Register<Tourist>("Tourist");
    registry.Register<TouristsManager>("TouristsManager");
    registry.Register<CoinThrower>("CoinThrower");
    registry.Register<DropCoin>("DropCoin");
    registry.Register<DropPrestige>("DropPrestige");
    registry.Register<DropRareCoin>("DropRareCoin");
    registry.Register<WatchArea>("WatchArea");
    registry.Register<DummyService>("DummyService");
    registry.Register<SpineEffect>("SpineEffect");
    // The SDK component has no line in this list: GameManager::OnCreate attaches it directly by
    // type.
    registry.Register<ScaledSpineEffect>("ScaledSpineEffect");
}

}  // namespace Vexel
