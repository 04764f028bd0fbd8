/*
 * Builds the staff cells and keeps them in step with the saved data by two routes. A timer in
 * OnUpdate feeds each cell its own row again, which moves countdowns and prices' hints along but
 * never changes the row. A level change arrives through the data subscription, and only there does
 * a cell get the row of the new level.
 */
#include "upgrades/EmployeePanel.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "goals/AchieveManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "upgrades/CellList.h"
#include "upgrades/EmployeeItem.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

platform::Button* EmployeePanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void EmployeePanel::Init() {
    if (GameManager* game = GameManager::Instance())
        dataChange_ = game->DataModifyHandle.Subscribe(
            [this](Bean bean, const std::string& value) { EmployeeDataChange(bean, value); });
    EmployeeItemView = Utils::Find<platform::GameObject>(&transform(), "EmployeeItemsView/Viewport/Content");
    // Without the content object the list stays empty, and the loops over it do nothing.
    if (!EmployeeItemView) return;
    const BeanManager& beans = *BeanManager::Instance();
    EmployeeItems = CellList::BuildForGroups<EmployeeItem>(*EmployeeItemView, "EmployeeItem",
                                                           DataManager::Instance().GetAllEmployees(),
                                                           [&beans](int32_t group) { return beans.GetEmployeeLv(group); });
}

void EmployeePanel::OnUpdate() {
    // Delta starts at the full interval, so the first update with any elapsed time refills at
    // once. Later the excess is dropped, not carried over.
    Delta += engine().DeltaTime();
    if (Delta <= RefillInterval) return;
    Delta = 0;
    Refill();
}

void EmployeePanel::Refill() {
    for (const auto& item : EmployeeItems)
        if (item && item->CurrEmployee) item->SetData(*item->CurrEmployee);
}

void EmployeePanel::RefreshBadges() {
    for (const auto& item : EmployeeItems)
        if (item) item->RefreshBadge();
}

void EmployeePanel::EmployeeDataChange(Bean bean, const std::string& value) {
    // An advert-lock change redraws every cell with the row it already holds, as the level has not
    // moved.
    if (bean == Bean::EmployeeADLock) {
        Refill();
        return;
    }
    if (bean != Bean::Employee) return;
    const std::optional<int32_t> changed = WindowParts::ChangedGroup(value);
    if (!changed) return;
    // The value only tells which group changed; the level itself is read from the store.
    const int32_t level = BeanManager::Instance()->GetEmployeeLv(*changed);
    const Employee* row = DataManager::Instance().GetEmployee(*changed, level);
    // A level without a row leaves the cell on its old row and reports no achievement.
    if (!row) return;
    for (const auto& item : EmployeeItems)
        if (item && item->CurrEmployee && item->CurrEmployee->Group == *changed) item->SetData(*row);
    // All badges are redrawn, since paying for one step can change what the other groups can
    // afford.
    RefreshBadges();
    AchieveManager::UpdateAchieveEmployee(std::to_string(*changed), level);
}

}  // namespace Vexel
