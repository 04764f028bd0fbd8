/*
 * Shows the price and claim for opening an area, and sells it. RowId selects the table row for
 * display and purchase alike, and both go through Check, so the button and the payment follow the
 * same rule. UpdateUI also stores the lock that the window was opened with, and Unlock notifies it
 * once the payment has succeeded.
 */
#include "upgrades/AreaUnlockWindow.h"

#include <any>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/TextList.h"
#include "core/Utils.h"
#include "core/links/TutorialLink.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GuideManager.h"
#include "ui/Multilingual.h"
#include "upgrades/PlayerStanding.h"
#include "upgrades/PurchaseCheck.h"
#include "upgrades/PurchasePayment.h"
#include "upgrades/WindowParts.h"
#include "world/AreaLock.h"

namespace Vexel {

platform::Button* AreaUnlockWindow::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void AreaUnlockWindow::Init() {
    confirm = Utils::Find<platform::Button>(&transform(), "Confirm");
    confirmTxt = Utils::Find<platform::Text>(&transform(), "Confirm/AdTxt");
    confirmImg = Utils::Find<platform::Image>(&transform(), "Confirm/AdTxt/Image");
    confirmDisable = Utils::Find<platform::Image>(&transform(), "Confirm/Image");
    if (platform::Transform* need = transform().Find("UnlockNeed")) unlockNeed = &need->gameObject();
    unlockNeedNum = Utils::Find<Multilingual>(&transform(), "UnlockNeed/NeedOther");
    if (confirm) confirmClick_ = confirm->onClick.Subscribe([this] { Unlock(); });
}

PurchaseCheck AreaUnlockWindow::Check(const UnlockFunc& row) const {
    // The false takes the place of the "last level" flag that decorations pass: an area is a
    // single purchase with no levels to run out of.
    return PurchaseCheck::Evaluate(PurchaseTerms::Of(row), false, PlayerStanding::Of(*BeanManager::Instance()));
}

void AreaUnlockWindow::UpdateUI() {
    // The pointer form of any_cast gives null instead of throwing when the window was opened with
    // something else.
    const auto* lock = std::any_cast<platform::Handle<AreaLock>>(&Object);
    // A missing lock, or one for another area, clears the handle, so a lock from an earlier
    // opening is not notified by mistake.
    backYardLock = lock && *lock && GuardsThisArea(**lock) ? *lock : nullptr;
    const UnlockFunc& row = DataManager::Instance().GetUnlockFunc(RowId());
    const PurchaseCheck check = Check(row);
    // Only the first entry of the claim list is shown, as a text key.
    if (unlockNeedNum) unlockNeedNum->SetKey(std::string(TextList::Split(row.UnlockClaim).front()));
    if (confirmTxt) confirmTxt->text = Utils::BigNumberToString(row.UnlockCost);
    if (confirmImg) confirmImg->sprite = WindowParts::CurrencySprite(check.terms.price.gold > 0 ? 1 : 0);
    WindowParts::SetActive(confirmDisable, !check.canBuy);
    WindowParts::SetActive(unlockNeed, !check.canBuy);
    if (confirm) confirm->interactable = check.canBuy;
    if (GuideManager* guide = GuideManager::Instance()) guide->HideFigner();
    if (confirmImg) confirmImg->SetNativeSize();
}

void AreaUnlockWindow::Unlock() {
    BeanManager& beans = *BeanManager::Instance();
    // The check is made again at the tap, since the player's standing may have changed since
    // UpdateUI set the button.
    const PurchaseCheck check = Check(DataManager::Instance().GetUnlockFunc(RowId()));
    if (!check.canBuy) return;
    // MarkUnlocked runs as a step of the payment and not after it. If Pay returns false, the
    // window stays open and nothing is reported.
    const bool paid = PurchasePayment::Pay(beans, check.terms.price, [&] {
        MarkUnlocked(beans);
        return true;
    });
    if (!paid) return;
    PurchasePayment::ReportSpent("area" + std::to_string(RowId()), check.terms.price);
    // The lock is optional: without one, or without a CanUnlock callback, the area is still bought
    // and the remaining steps run.
    if (AreaLock* lock = backYardLock.Get(); lock && lock->CanUnlock) lock->CanUnlock(true);
    HideSelf();
    ReportUnlocked();
    // The dialog's callback captures nothing, so it does not depend on this window, which is
    // already hidden.
    TutorialLink::Get().ShowDialog(UnlockedDialogKey(), 1, nullptr, [] { TutorialLink::Get().HideDialog(); });
}

}  // namespace Vexel
