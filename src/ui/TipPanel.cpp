/*
 * Shows the tip balance and its double, and pays one of them out. Init binds the two buttons, and
 * both end in PayOut, Take at once and Double from the advert's callback. The amounts on the
 * labels are only a display: PayOut reads the balance again when it pays.
 */
#include "ui/TipPanel.h"

#include <algorithm>
#include <string>

#include "core/BeanManager.h"
#include "core/Saturating.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "world/XiaoFeiPanelController.h"

namespace Vexel {

namespace {

const char* const TipSource = "小费台";
const char* const DoubleTipLabel = "双倍小费";

}  // namespace

platform::Button* TipPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void TipPanel::Init() {
    // The back key passes over windows with the close sign set, so it does not close this one.
    SetCloseSign(true);
    cancelNum = Utils::Find<platform::Text>(&transform(), "CancelNum/Num");
    confirmNum = Utils::Find<platform::Text>(&transform(), "ConfirmNum/Num");
    cancel = Utils::Find<platform::Button>(&transform(), "Cancel");
    confirm = Utils::Find<platform::Button>(&transform(), "Confirm");
    if (cancel) cancelClick_ = cancel->onClick.Subscribe([this] { Take(); });
    if (confirm) confirmClick_ = confirm->onClick.Subscribe([this] { Double(); });
}

void TipPanel::UpdateUI() { ShowAmounts(BeanManager::Instance()->TipBalance()); }

void TipPanel::WindowShowing() {
    // A settlement while the window is open changes what a tap pays; the labels follow it.
    if (XiaoFeiPanelController* desk = XiaoFeiPanelController::Instance())
        settled_ = desk->onSettled.Subscribe([this](int64_t balance) { ShowAmounts(balance); });
}

// Assigning an empty subscription drops the listener, so settlements reach the labels only while
// the window is shown.
void TipPanel::WindowHided() { settled_ = {}; }

void TipPanel::ShowAmounts(int64_t balance) {
    if (cancelNum) cancelNum->text = "x " + std::to_string(balance);
    if (confirmNum) confirmNum->text = "x " + std::to_string(SaturatingMultiply(balance, 2));
}

void TipPanel::Take() {
    if (cancel) PayOut(1, *cancel, TakeIcons);
}

void TipPanel::Double() {
    // The callback can run after the window is gone, so it holds a handle and checks it instead of
    // capturing this.
    platform::Handle<TipPanel> self = *this;
    PriceDifferenceAdvert::Request("DoubleTip", DoubleTipLabel, [self] {
        if (self && self->confirm) self->PayOut(2, *self->confirm, DoubleIcons);
    });
}

// With a balance of 120, factor 2 pays 240 and leaves 0; a negative balance counts as 0. The
// balance is taken before the block below resets it, and the credit, the reset and the new
// timestamp are made as one step.
void TipPanel::PayOut(int64_t factor, const platform::Button& from, int icons) {
    BeanManager& beans = *BeanManager::Instance();
    const int64_t balance = std::max<int64_t>(0, beans.TipBalance());
    const int64_t paid = SaturatingMultiply(balance, factor);
    beans.Atomically([&] {
        beans.AddPlayerSilver(paid);
        beans.SetTipBalance(0);
        beans.SetTipTimestamp(engine().clock().Now());
    });
    SDK::gt_get_coins("silver", TipSource, ClampToInt32(balance));
    HudLink::Get().FlyIcon(HudLink::Currency::Silver, from.transform().position(), std::to_string(paid), icons);
    HideSelf();
}

}  // namespace Vexel
