/*
 * Presents a customer group and lets the player collect its reward at once. Init wires the widgets
 * and the collect click, UpdateUI copies the row from Object into CurrCustomer and draws it, and
 * the click pays from that copy and closes the window. Whether a reward is due is decided by
 * FirstVisitReward, which CustomInfoPanel asks too.
 */
#include "upgrades/CustomShowPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/Multilingual.h"
#include "upgrades/FirstVisitReward.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

platform::Button* CustomShowPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void CustomShowPanel::Init() {
    const platform::Transform* own = &transform();
    customName = Utils::Find<Multilingual>(own, "ItemNameBg/ItemNameTxt");
    desc = Utils::Find<Multilingual>(own, "ItemDescribe");
    rewardIcon = Utils::Find<platform::Image>(own, "Image/Image");
    icon = Utils::Find<platform::Image>(own, "Icon");
    rewardTxt = Utils::Find<Multilingual>(own, "Image/MultilingualTxt");
    getRewardEnable = Utils::Find<platform::Button>(own, "GetReward/Enable");
    // Parent of the Enable button, so UpdateUI switches the button through it.
    rewardGo = Utils::Find<platform::GameObject>(own, "GetReward");
    rewardShowGo = Utils::Find<platform::GameObject>(own, "Image");
    if (getRewardEnable) collectClick_ = getRewardEnable->onClick.Subscribe([this] { OnGetRewardClick(); });
}

void CustomShowPanel::UpdateUI() {
    // Object must hold a const Customer*; the second test catches a null one. On failure the
    // earlier contents stay as they were.
    const auto* argument = std::any_cast<const Customer*>(&Object);
    if (argument == nullptr || *argument == nullptr) {
        platform::Log::Error("CustomShowPanel opened without a customer row");
        return;
    }
    CurrCustomer = **argument;
    BeanManager& beans = *BeanManager::Instance();
    // A group with nothing to pay is settled now, so no badge waits for the catalogue.
    FirstVisitReward::SettleUnpayable(CurrCustomer, beans);
    // The real name and picture are shown without asking whether the group has visited, unlike in
    // CustomInfoPanel.
    if (customName) WindowParts::ShowText(*customName, CurrCustomer.Name);
    if (desc) WindowParts::ShowText(*desc, CurrCustomer.Description);
    if (rewardTxt) WindowParts::ShowText(*rewardTxt, std::to_string(CurrCustomer.reward));
    if (rewardIcon) rewardIcon->sprite = WindowParts::CurrencySprite(CurrCustomer.type);
    // Shown afresh each time, so no stale collect button stays from an earlier guest.
    const bool collectable = FirstVisitReward::Collectable(CurrCustomer, beans);
    WindowParts::SetActive(rewardGo, collectable);
    WindowParts::SetActive(rewardShowGo, collectable);
    if (icon) {
        icon->sprite = WindowParts::CustomerPicture(CurrCustomer.Icon);
        icon->SetNativeSize();
    }
}

// The window closes whether or not Collect paid. Only a payment flies the icon, and the number
// shown is the amount Collect returned, not the one in the row.
void CustomShowPanel::OnGetRewardClick() {
    if (!IsShow) return;
    const platform::Vec3 from = getRewardEnable ? getRewardEnable->transform().position() : platform::Vec3{};
    if (const auto paid = FirstVisitReward::Collect(CurrCustomer, *BeanManager::Instance()))
        HudLink::Get().FlyIcon(static_cast<HudLink::Currency>(CurrCustomer.type), from, std::to_string(*paid), 15);
    HideSelf();
}

}  // namespace Vexel
