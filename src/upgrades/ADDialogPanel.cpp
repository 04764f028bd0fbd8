/*
 * Shows an advert request for one employee row and, on Confirm, closes before asking for the
 * rewarded advert. The advert's callbacks carry the employee's group by value, so the lock can be
 * lifted after the window has gone.
 */
#include "upgrades/ADDialogPanel.h"

#include "core/BeanManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/config/Employee.h"
#include "platform/ui/Button.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

constexpr const char* AdvertType = "员工解锁";
constexpr const char* AdvertPosition = "美发总监";

}  // namespace

platform::Button* ADDialogPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void ADDialogPanel::Init() {
    Message = Utils::Find<Multilingual>(&transform(), "MessageBg/MessageTxt");
    Confirm = Utils::Find<platform::Button>(&transform(), "Confirm");
    if (Confirm) confirmClick_ = Confirm->onClick.Subscribe([this] { OnConfirm(); });
}

void ADDialogPanel::UpdateUI() {
    // The argument must be exactly a const Employee pointer; with another type the cast gives null
    // and the text stays as it was.
    if (Message && std::any_cast<const Employee*>(&Object)) WindowParts::ShowText(*Message, "key_unlockfanfan");
}

void ADDialogPanel::OnConfirm() {
    // IsShow turns false as the closing starts, so a second press during the pop-out asks for
    // nothing.
    if (!IsShow) return;
    HideSelf();
    const auto* argument = std::any_cast<const Employee*>(&Object);
    SDK* sdk = SDK::Instance();
    if (argument == nullptr || *argument == nullptr || sdk == nullptr) return;
    const int32_t group = (*argument)->Group;
    SDK::gt_ad_button_click(AdvertType, AdvertPosition, AdvertPosition);
    const auto failed = [] { SDK::gt_ad_show_end(AdvertType, AdvertPosition, AdvertPosition, "failed"); };
    // Both failure callbacks report the same end and leave the lock in place; only the reward
    // callback clears it.
    sdk->TryRewardAd(
        "EmployeeUnlock", [] { SDK::gt_ad_show(AdvertType, AdvertPosition, AdvertPosition); },
        [group] {
            BeanManager::Instance()->SetEmployeeADLock(group, false);
            SDK::gt_ad_show_end(AdvertType, AdvertPosition, AdvertPosition, "success");
            Tips::ShowTips("key_fanfanjiesuo");
        },
        failed, failed);
}

}  // namespace Vexel
