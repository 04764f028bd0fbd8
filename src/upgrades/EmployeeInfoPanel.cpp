/*
 * Shows an employee at the saved level, sells the hire or the next upgrade, and offers adverts for
 * a price shortfall and during the cool-down. UpdateUI sets CurrEmployee and NextEmployee, then
 * ShowBuyButtons and ShowCoolDown draw the parts that change with money and time. While ShowTime
 * is set, OnUpdate redraws the cool-down until it runs out. Rules and payment are left to
 * EmployeePurchase; the buy click and the price-difference advert both end in OnClickUnLock.
 */
#include "upgrades/EmployeeInfoPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/Res.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "core/links/TutorialLink.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/UIManagers.h"
#include "upgrades/Countdown.h"
#include "upgrades/EmployeePurchase.h"
#include "upgrades/EmployeeSkillText.h"
#include "upgrades/LocalText.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "upgrades/UpgradeTexts.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

constexpr const char* CompensationLabel = "员工差价补足";
constexpr const char* PromotionLabel = "员工升级";

}  // namespace

platform::Button* EmployeeInfoPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void EmployeeInfoPanel::Init() {
    const platform::Transform* own = &transform();
    adViewBtn = Utils::Find<platform::Button>(own, "AdViewBtn");
    chajia = Utils::Find<platform::GameObject>(own, "Chajia");
    chajiaNum = Utils::Find<Multilingual>(own, "Chajia/Num");
    Icon = Utils::Find<platform::Image>(own, "ItemIcon/Icon");
    Name = Utils::Find<Multilingual>(own, "ItemName");
    UnLockEnable = Utils::Find<platform::Button>(own, "Button/Enable");
    UnLockDisable = Utils::Find<platform::Button>(own, "Button/Disable");
    ViewAD = Utils::Find<platform::Button>(own, "ViewAD");
    UnlockCost = Utils::Find<ImageText>(own, "Button/ImgTxt");
    BtnTxt = Utils::Find<Multilingual>(own, "Button/MultilingualTxt");
    WorkIcon = Utils::Find<platform::GameObject>(own, "ItemIcon/Work");
    RestIcon = Utils::Find<platform::GameObject>(own, "ItemIcon/Rest");
    SkillDescCurr = Utils::Find<Multilingual>(own, "Information/Current/Info/Skill");
    PrestigeAddCurr = Utils::Find<ImageText>(own, "Information/Current/Info/ImgTxt");
    SkillDescNext = Utils::Find<Multilingual>(own, "Information/Next/Info/Skill");
    PrestigeAddNext = Utils::Find<ImageText>(own, "Information/Next/Info/ImgTxt");
    NextGo = Utils::Find<platform::GameObject>(own, "Information/Next");
    // Parent of the buy buttons, the cost and the caption, so hiding it at the last level removes
    // them together.
    upgradeGo = Utils::Find<platform::GameObject>(own, "Button");
    ProgressBg = Utils::Find<platform::GameObject>(own, "ProgressBg");
    Progress = Utils::Find<platform::Image>(own, "ProgressBg/Progress");
    ProgressTime = Utils::Find<platform::Text>(own, "ProgressBg/ProgressTxt");
    ProgressTitle = Utils::Find<platform::GameObject>(own, "ProgressTitle");
    level = Utils::Find<Multilingual>(own, "ItemIcon/Level/LevelTxt");
    // An advert can finish after the window is gone, so its callback goes through this handle.
    const platform::Handle<EmployeeInfoPanel> self(this);
    if (UnLockEnable) buyClick_ = UnLockEnable->onClick.Subscribe([this] { OnClickUnLock(); });
    if (adViewBtn)
        compensationClick_ = adViewBtn->onClick.Subscribe([this, self] {
            if (!IsShow) return;
            PriceDifferenceAdvert::Request("StaffCompensation", CompensationLabel, [self] {
                if (self) self->AdComplete();
            });
        });
    if (ViewAD)
        promotionClick_ = ViewAD->onClick.Subscribe([this, self] {
            if (!IsShow) return;
            PriceDifferenceAdvert::Request("StaffPromotion", PromotionLabel, [self] {
                if (self) self->OnRewardVideoCompleted();
            });
        });
}

// The click handlers capture this, so they must not outlive the window.
void EmployeeInfoPanel::WindowsDestroy() {
    buyClick_.Reset();
    compensationClick_.Reset();
    promotionClick_.Reset();
}

void EmployeeInfoPanel::UpdateUI() {
    const auto* argument = std::any_cast<const Employee*>(&Object);
    if (argument == nullptr || *argument == nullptr) {
        platform::Log::Error("EmployeeInfoPanel opened without an employee row");
        return;
    }
    // The pointer is kept, not a copy: the row must stay valid afterwards, as the timer and the
    // advert callbacks read it.
    CurrEmployee = *argument;
    const Employee& current = *CurrEmployee;
    const BeanManager& beans = *BeanManager::Instance();
    const int32_t lv = beans.GetEmployeeLv(current.Group);
    const LevelStep<Employee> step = EmployeePurchase::Step(current);
    // Falls back to the current row at the last level, so NextEmployee can be used below without a
    // null test.
    NextEmployee = step.next ? step.next : CurrEmployee;
    const bool hire = lv < 1;
    // A hire hides the next-level block because the current block already describes that level: at
    // level 0 with a level-1 row next, SkillDescCurr shows level 1.
    WindowParts::SetActive(NextGo, !step.last && !hire);
    WindowParts::SetActive(upgradeGo, !step.last);
    if (level) level->SetFormattedKey("LV", {std::to_string(lv)});
    const bool working = beans.GetEmployeeState(current.Group) != 0;
    WindowParts::SetActive(WorkIcon, !hire && working);
    WindowParts::SetActive(RestIcon, !hire && !working);
    if (Icon) Icon->sprite = Utils::GetRes<platform::Sprite>(current.Icon);
    if (Name) Name->SetKey(current.Name);
    // The prestige shown beside the current level is what the next step pays.
    const auto prestige = UpgradeTexts::CurrencySprite("Prestige");
    if (PrestigeAddCurr) PrestigeAddCurr->SetInfo(std::to_string(current.PrestigeAddition), prestige, false);
    if (PrestigeAddNext) PrestigeAddNext->SetInfo(std::to_string(NextEmployee->PrestigeAddition), prestige, false);
    // A hire describes the level it leads to.
    const Employee& described = hire ? *NextEmployee : current;
    if (SkillDescCurr) SkillDescCurr->SetFormattedKey(described.SkillDesc, EmployeeSkillText::Arguments(described));
    if (SkillDescNext) SkillDescNext->SetFormattedKey(NextEmployee->SkillDesc, EmployeeSkillText::Arguments(*NextEmployee));
    if (UnlockCost) UnlockCost->SetInfo(Utils::BigNumberToString(current.UpdateCost), UpgradeTexts::CurrencySprite("Silver"), true);
    if (BtnTxt) BtnTxt->SetKey(hire ? "key_unlock" : "key_upgrade");
    Delta = 0;
    ShowBuyButtons();
    ShowCoolDown();
}

// Exactly one of the two buy buttons is wanted at a time. The advert appears only when the
// purchase is refused and the check allows it, together with the missing amount. The result
// depends on the time passed in, so CoolDownOver calls this again.
void EmployeeInfoPanel::ShowBuyButtons() {
    const PurchaseCheck check = EmployeePurchase::Check(*CurrEmployee, engine().clock().Now());
    WindowParts::SetActive(UnLockEnable, check.canBuy);
    WindowParts::SetActive(UnLockDisable, !check.canBuy);
    const bool offer = !check.canBuy && check.priceDifferenceAdvert;
    WindowParts::SetActive(adViewBtn, offer);
    WindowParts::SetActive(chajia, offer);
    if (offer && chajiaNum) chajiaNum->Language(std::to_string(check.shortfall));
}

// ShowTime doubles as the switch for OnUpdate: once no time is left this clears it, and the timer
// work stops.
void EmployeeInfoPanel::ShowCoolDown() {
    const double left = EmployeePurchase::CoolDownLeft(CurrEmployee->Group, engine().clock().Now());
    ShowTime = left > 0;
    WindowParts::SetActive(ProgressBg, ShowTime);
    WindowParts::SetActive(ProgressTitle, ShowTime);
    WindowParts::SetActive(ViewAD, ShowTime);
    if (!ShowTime) return;
    const int32_t minutes = EmployeePurchase::CoolDownMinutes(*CurrEmployee);
    // The share of the cool-down already passed: with 10 minutes in total and 150 seconds left, 1
    // - 150 / 60 / 10 = 0.75. A length of 0 cannot be divided by, so the bar is shown full.
    if (Progress) Progress->SetFillAmount(minutes > 0 ? float(1 - left / 60 / minutes) : 1.0f);
    if (ProgressTime) ProgressTime->text = Countdown::Format(left);
}

void EmployeeInfoPanel::OnUpdate() {
    if (!ShowTime || !CurrEmployee) return;
    Delta += engine().DeltaTime();
    if (Delta <= TickInterval) return;
    Delta = 0;
    // Handled apart from the plain redraw because ShowCoolDown does not touch the buy buttons,
    // which would otherwise stay as they were during the wait.
    if (EmployeePurchase::CoolDownLeft(CurrEmployee->Group, engine().clock().Now()) <= 0) {
        CoolDownOver();
        return;
    }
    ShowCoolDown();
}

void EmployeeInfoPanel::CoolDownOver() {
    ShowCoolDown();
    ShowBuyButtons();
}

// Both parts are redrawn from EmployeePurchase, so the display follows what Promote really
// changed. There is no IsShow test: a watched advert counts even if the window has closed.
void EmployeeInfoPanel::OnRewardVideoCompleted() {
    if (!CurrEmployee) return;
    EmployeePurchase::Promote(CurrEmployee->Group, engine().clock().Now());
    CoolDownOver();
}

// The top-up comes first so that the purchase can draw on it. OnClickUnLock tests IsShow, so if
// the window has closed meanwhile nothing is bought.
void EmployeeInfoPanel::AdComplete() {
    if (!CurrEmployee) return;
    PriceDifferenceAdvert::TopUp(*BeanManager::Instance(), CurrEmployee->UpdateCost);
    OnClickUnLock();
}

void EmployeeInfoPanel::OnClickUnLock() {
    // Input on a closing window counts for nothing, and the purchase itself re-checks the level.
    if (!IsShow || !CurrEmployee) return;
    const Employee& bought = *CurrEmployee;
    // Buy has the final word, as the buttons only mirror an earlier check. An empty result leaves
    // the window open.
    const std::optional<Purchase> purchase = EmployeePurchase::Buy(bought, engine().clock().Now());
    if (!purchase) return;
    if (purchase->prestige >= 1 && UnLockEnable)
        HudLink::Get().FlyIcon(HudLink::Currency::Prestige, UnLockEnable->transform().position(),
                               std::to_string(purchase->prestige), PrestigeIcons);
    // Level 1 means a hire has just happened. The windows are hidden before the dialog opens; a
    // later upgrade skips both and only closes this window.
    if (purchase->level == 1) {
        if (UIManagers* windows = UIManagers::Instance()) windows->HideAllWindow();
        FirstHireDialog();
    }
    HideSelf();
}

// Without a Res instance the dialog gets a null portrait. The closing callback captures nothing,
// so it does not depend on this window still existing.
void EmployeeInfoPanel::FirstHireDialog() {
    const Res* res = Res::Instance();
    TutorialLink::Get().ShowDialog(CurrEmployee->Dialog, 2,
                                   res ? res->GetSpriteByName(CurrEmployee->DialogHead, Res::RESTYPE::EmployeeHeads) : nullptr,
                                   [] { TutorialLink::Get().HideDialog(); });
}

}  // namespace Vexel
