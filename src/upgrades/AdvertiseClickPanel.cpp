/*
 * Asks the player to confirm a promotion advert. UpdateUI fills the text from the current
 * promotion level's row, and OnConfirm hides the window before it passes the request to
 * PromotionMachine.
 */
#include "upgrades/AdvertiseClickPanel.h"

#include <string>

#include "core/Utils.h"
#include "core/config/Advertise.h"
#include "platform/ui/Button.h"
#include "ui/Multilingual.h"
#include "ui/PromotionLevel.h"
#include "ui/PromotionMachine.h"
#include "upgrades/LocalText.h"

namespace Vexel {

platform::Button* AdvertiseClickPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void AdvertiseClickPanel::Init() {
    information = Utils::Find<Multilingual>(&transform(), "Info");
    confirm = Utils::Find<platform::Button>(&transform(), "Confirm");
    if (confirm) confirmClick_ = confirm->onClick.Subscribe([this] { OnConfirm(); });
}

void AdvertiseClickPanel::UpdateUI() {
    const Advertise& row = PromotionLevel::Row();
    if (information) information->SetFormattedKey("key_xcguanggao", {LocalText::Of(row.Name), std::to_string(row.Number)});
}

void AdvertiseClickPanel::OnConfirm() {
    // A click that arrives while the window is not shown requests no advert.
    if (!IsShow) return;
    HideSelf();
    PromotionMachine::AdvertiseADClick();
}

}  // namespace Vexel
