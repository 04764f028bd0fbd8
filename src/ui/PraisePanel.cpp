/*
 * Wires the GotoMarket button so that a press records the visit to the market and then closes the
 * panel; without that button nothing is subscribed.
 */
#include "ui/PraisePanel.h"

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "platform/ui/Button.h"

namespace Vexel {

platform::Button* PraisePanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void PraisePanel::Init() {
    if (auto* gotoMarket = Utils::Find<platform::Button>(&transform(), "GotoMarket")) {
        gotoMarket_ = gotoMarket->onClick.Subscribe([this] {
            BeanManager::Instance()->SetGotoedMarket();
            HideSelf();
        });
    }
}

}  // namespace Vexel
