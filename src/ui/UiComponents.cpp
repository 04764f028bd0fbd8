/*
 * Binds text names to the C++ component types of the interface, so that scene and template data
 * can refer to a component by name. One function hands every pair to the registry it is given and
 * keeps no state of its own. Each name is spelled exactly like its class, odd spellings included,
 * and data has to use that same spelling.
 */
#include "ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/BagsPanel.h"
#include "ui/BulletBubbleItem.h"
#include "ui/BulletBubblePanel.h"
#include "ui/ButtonScale.h"
#include "ui/CanvasM.h"
#include "ui/DebugConsole.h"
#include "ui/DebugItem.h"
#include "ui/DebugPanel.h"
#include "ui/DialogPanel.h"
#include "ui/EventPenetrate.h"
#include "ui/GuidePanel.h"
#include "ui/ExitGamePanel.h"
#include "ui/GameObjectFollower.h"
#include "ui/HpBar.h"
#include "ui/IconFlyControl.h"
#include "ui/ImageText.h"
#include "ui/MenuIcon.h"
#include "ui/MenuPanel.h"
#include "ui/Multilingual.h"
#include "ui/OutLine.h"
#include "ui/PraisePanel.h"
#include "ui/OfferClock.h"
#include "ui/PromotionMachine.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "ui/SafeSceen.h"
#include "ui/SettingPanel.h"
#include "ui/SettingPanel_2.h"
#include "ui/SettingPanel_3.h"
#include "ui/TipPanel.h"
#include "ui/Tips.h"
#include "ui/WindowShell.h"

namespace Vexel {

// A type that is missing here has no name from this function for data to use, so a new interface
// component needs its own line. Renaming a class does not change the quoted name beside it.
void RegisterUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<Multilingual>("Multilingual");
    registry.Register<ImageText>("ImageText");
    registry.Register<Tips>("Tips");
    registry.Register<CanvasM>("CanvasM");
    registry.Register<IconFlyControl>("IconFlyControl");
    registry.Register<MenuPanel>("MenuPanel");
    registry.Register<MenuIcon>("MenuIcon");
    registry.Register<RedDotNode>("RedDotNode");
    registry.Register<RedDotSystem>("RedDotSystem");
    registry.Register<BulletBubblePanel>("BulletBubblePanel");
    registry.Register<BulletBubbleItem>("BulletBubbleItem");
    // One type can serve several windows, because the close button's path and the back-key flag
    // come from each template's fields.
    registry.Register<WindowShell>("WindowShell");
    registry.Register<DebugPanel>("DebugPanel");
    registry.Register<DebugItem>("DebugItem");
    registry.Register<DebugConsole>("DebugConsole");
    registry.Register<DialogPanel>("DialogPanel");
    registry.Register<ExitGamePanel>("ExitGamePanel");
    registry.Register<PraisePanel>("PraisePanel");
    registry.Register<TipPanel>("TipPanel");
    registry.Register<BagsPanel>("BagsPanel");
    // The three setting windows are separate types, and only the suffix of the name tells data
    // which one it gets.
    registry.Register<SettingPanel>("SettingPanel");
    registry.Register<SettingPanel_2>("SettingPanel_2");
    registry.Register<SettingPanel_3>("SettingPanel_3");
    registry.Register<OutLine>("OutLine");
    registry.Register<ButtonScale>("ButtonScale");
    registry.Register<GameObjectFollower>("GameObjectFollower");
    registry.Register<HpBar>("HpBar");
    registry.Register<EventPenetrate>("EventPenetrate");
    registry.Register<GuidePanel>("GuidePanel");
    registry.Register<SafeSceen>("SafeSceen");
    registry.Register<PromotionMachine>("PromotionMachine");
    registry.Register<OfferClock>("OfferClock");
}

}  // namespace Vexel
