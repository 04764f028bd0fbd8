/*
 * Passes the salon's HUD requests on to the canvas and the menu panel. The counter's position is
 * looked up at each call and becomes the icons' target.
 */
#include "ui/CanvasHud.h"

#include "ui/CanvasM.h"
#include "ui/MenuPanel.h"

namespace Vexel {

void CanvasHud::FlyCurrencyIcon(Currency currency, platform::Vec3 fromWorld) { FlyIcon(currency, fromWorld, "", 1); }

void CanvasHud::FlyIcon(Currency currency, platform::Vec3 fromWorld, const std::string& text, int count) {
    // Converted by number, so both enums must list the currencies in the same order.
    const auto type = IconFlyControl::ResType(int(currency));
    const auto target = canvas_.CurrencyPosition(type);
    if (!target) return;  // a canvas without counters has nowhere to fly to
    canvas_.FlyIcon(type, fromWorld, *target, text, count);
}

platform::GameObject* CanvasHud::FindMenuImage(std::string_view path) const {
    MenuPanel* menu = MenuPanel::Instance();
    return menu ? menu->FindMenuImage(path) : nullptr;
}

}  // namespace Vexel
