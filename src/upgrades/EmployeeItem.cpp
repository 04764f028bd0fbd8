/*
 * Draws one staff cell from a config row plus the saved state of its group, and routes a tap to
 * the right window. OnCreate only looks up the child widgets and hooks the click; nothing is shown
 * until SetData is given a row. SetData keeps that row in CurrEmployee, which RefreshBadge and
 * Open then work from, so both do nothing before it. Level, locks and cool-down are read afresh on
 * every SetData, while price, name and picture come from the row.
 */
#include "upgrades/EmployeeItem.h"

#include <algorithm>
#include <string>

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "ui/UIManagers.h"
#include "upgrades/Countdown.h"
#include "upgrades/EmployeePurchase.h"
#include "upgrades/LocalText.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

void EmployeeItem::OnCreate() {
    const platform::Transform* own = &transform();
    Icon = Utils::Find<platform::Image>(own, "Icon");
    Name = Utils::Find<Multilingual>(own, "Name");
    Cost = Utils::Find<ImageText>(own, "Cost");
    Unlock = Utils::Find<Multilingual>(own, "Unlock");
    Lock = Utils::Find<platform::GameObject>(own, "Lock");
    Rest = Utils::Find<platform::GameObject>(own, "Rest");
    Work = Utils::Find<platform::GameObject>(own, "Work");
    ProgressBg = Utils::Find<platform::GameObject>(own, "ProgressBg");
    Progress = Utils::Find<platform::Image>(own, "ProgressBg/Progress");
    UpdateTime = Utils::Find<Multilingual>(own, "ProgressBg/Time");
    level = Utils::Find<Multilingual>(own, "Level/LevelTxt");
    redDotNode = Utils::Find<RedDotNode>(own, "RedDotNode");
    if (auto* button = gameObject().GetComponent<platform::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            // The callback holds a handle and tests it, so a cell destroyed before the callback
            // runs is not opened.
            Utils::ButtonClick(transform(), [self = platform::Handle<EmployeeItem>(this)] {
                if (self) self->Open();
            });
        });
    }
}

void EmployeeItem::SetData(const Employee& row) {
    const BeanManager& beans = *BeanManager::Instance();
    const platform::DateTime now = engine().clock().Now();
    const int32_t lv = beans.GetEmployeeLv(row.Group);
    // Only the pointer is kept, so the row must outlive the cell or be replaced by another
    // SetData.
    CurrEmployee = &row;
    if (Icon) {
        std::string path = row.Icon;
        std::replace(path.begin(), path.end(), '\\', '/');
        Icon->sprite = Utils::GetRes<platform::Sprite>(path);
    }
    if (level) level->SetFormattedKey("LV", {std::to_string(lv)});
    if (Name) Name->SetKey(row.Name);
    WindowParts::SetActive(Lock, lv <= 0 && beans.GetEmployeeADLock(row.Group));
    // At level 0 neither mark shows; from level 1 on, a state of 0 means resting and any other
    // value working.
    WindowParts::SetActive(Work, lv > 0 && beans.GetEmployeeState(row.Group) != 0);
    WindowParts::SetActive(Rest, lv > 0 && beans.GetEmployeeState(row.Group) == 0);
    if (Unlock) Unlock->SetKey(lv > 0 ? "key_ksj" : "key_kjs");

    // A group not hired yet counts as having no cool-down, which keeps the bar hidden.
    const double left = lv > 0 ? EmployeePurchase::CoolDownLeft(row.Group, now) : 0;
    const bool coolingDown = left > 0;
    WindowParts::SetActive(ProgressBg, coolingDown);
    if (coolingDown) {
        const int32_t minutes = EmployeePurchase::CoolDownMinutes(row);
        // The bar fills as time passes: with 150 seconds left of 10 minutes it stands at 1 - 150 /
        // 60 / 10 = 0.75. A length of 0 gives a full bar instead of a division by zero.
        if (Progress) Progress->SetFillAmount(minutes > 0 ? float(1 - left / 60 / minutes) : 1.0f);
        if (UpdateTime) UpdateTime->Language(Countdown::Format(left));
    }

    const PurchaseCheck check = EmployeePurchase::Check(row, now);
    // The price gives way to the cool-down bar, and is also hidden at the last level or when it is
    // below 1.
    WindowParts::SetActive(Cost, !coolingDown && !check.last && row.UpdateCost >= 1);
    if (Cost) {
        WindowParts::ShowPrice(*Cost, check.terms.price);
        // A price is a number to show as it is, not a text key.
        if (auto* label = Utils::Find<Multilingual>(&Cost->transform(), "MultilingualTxt")) {
            label->SetKey("");
            label->Language(Utils::BigNumberToString(check.terms.price.silver));
        }
    }
    // The hint follows the balance as the purchase judges it: the price covered.
    WindowParts::SetActive(Unlock, !check.last && check.silverCovered);
    WindowParts::RegisterBadge(redDotNode, row.Group);
    RefreshBadge();
}

void EmployeeItem::RefreshBadge() {
    const RedDotSystem* badges = RedDotSystem::Instance();
    if (CurrEmployee && redDotNode && badges) badges->ShowEmployee(*redDotNode, CurrEmployee->Group);
}

// The advert lock is judged by the mark as last drawn, and comes before the back-yard test. A
// running cool-down does not stop the info window from opening.
void EmployeeItem::Open() {
    if (!CurrEmployee) return;
    UIManagers* windows = UIManagers::Instance();
    if (!windows) return;
    if (Lock && Lock->activeSelf()) {
        windows->ShowWindow("EmployeePanel", "ADDialogPanel", CurrEmployee);
    } else if (EmployeePurchase::BackYardLocked(CurrEmployee->Group, *BeanManager::Instance())) {
        windows->ShowWindow("EmployeePanel", "DialogPanel", LocalText::Of("key_unlocktupfa2"));
    } else {
        windows->ShowWindow("EmployeePanel", "EmployeeInfoPanel", CurrEmployee);
    }
}

}  // namespace Vexel
