#include "ui/RedDotSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "goals/AchieveManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/RedDotNode.h"
#include "upgrades/AreaGate.h"
#include "upgrades/PurchaseCheck.h"

namespace Vexel {
namespace {

// The row of a group at the player's level: the price and claims of the next step. A level past
// the rows is a fault of the data or the save; it is logged and the badge left as it is.
template <class Row>
const Row* NextStep(const std::vector<Row>* rows, int32_t group, int32_t lv, bool& last) {
    if (!rows || lv < 0 || size_t(lv) >= rows->size()) {
        platform::Log::Error("group " + std::to_string(group) + " lv " + std::to_string(lv));
        return nullptr;
    }
    last = size_t(lv) + 1 >= rows->size();
    return &(*rows)[size_t(lv)];
}

// The kit's judgement of one step: none when the badge is of another group.
std::optional<bool> Judge(const RedDotNode& rd, int32_t group, const PurchaseTerms& terms, bool last,
                          const PlayerStanding& standing) {
    if (group != rd.Group) return std::nullopt;
    return PurchaseCheck::Evaluate(terms, last, standing).canBuy;
}

// Sets the badge once from a rule's outcome: `hidden` (the last level, a locked area) hides every
// marker; otherwise the judgement, when there is one, shows or hides it. A badge that ends hidden
// is never switched on on the way: the HUD runs the rules every frame.
void Apply(RedDotNode& rd, std::optional<bool> judged, bool update, bool hidden) {
    if (hidden) {
        rd.HideRedDot(false);
    } else if (judged && *judged) {
        rd.ShowRedDot(update);
    } else if (judged) {
        rd.HideRedDot(update);
    }
}

}  // namespace

void RedDotSystem::OnCreate() { instance_ = this; }

void RedDotSystem::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void RedDotSystem::AddRedDot(RedDotNode& _redDotNode) {
    if (std::ranges::find(redDots, &_redDotNode) != redDots.end()) return;
    redDots.push_back(&_redDotNode);
    byType_[size_t(_redDotNode.GetRedDotType())].push_back(&_redDotNode);
}

void RedDotSystem::RemoveRedDot(const RedDotNode& _redDotNode) {
    std::erase(redDots, &_redDotNode);
    std::erase(byType_[size_t(_redDotNode.GetRedDotType())], &_redDotNode);
}

void RedDotSystem::RedDotTypeChanged(const RedDotNode& _redDotNode) {
    if (std::ranges::find(redDots, &_redDotNode) == redDots.end()) return;
    // Rare (the templates fix a badge's kind), so every list is filed again in registration order.
    for (auto& list : byType_) list.clear();
    for (RedDotNode* node : redDots) byType_[size_t(node->GetRedDotType())].push_back(node);
}

void RedDotSystem::ShowHair(RedDotNode& _rd, int32_t _hairGroup) const {
    ShowHair(_rd, _hairGroup, PlayerStanding::Of(*BeanManager::Instance()));
}

void RedDotSystem::ShowAdron(RedDotNode& _rd, int32_t _adornGroup) const {
    ShowAdron(_rd, _adornGroup, PlayerStanding::Of(*BeanManager::Instance()));
}

void RedDotSystem::ShowEmployee(RedDotNode& _rd, int32_t _employeeGroup) const {
    ShowEmployee(_rd, _employeeGroup, PlayerStanding::Of(*BeanManager::Instance()));
}

void RedDotSystem::ShowHair(RedDotNode& _rd, int32_t _hairGroup, const PlayerStanding& standing) const {
    BeanManager& beans = *BeanManager::Instance();
    const int32_t lv = beans.GetHairLv(_hairGroup);
    _rd.gameObject().SetActive(true);
    bool last = false;
    const Hair* row = NextStep(DataManager::Instance().GetHairs(_hairGroup), _hairGroup, lv, last);
    if (!row) return;
    Apply(_rd, Judge(_rd, _hairGroup, PurchaseTerms::Of(*row), last, standing), lv != 0, last);
}

void RedDotSystem::ShowAdron(RedDotNode& _rd, int32_t _adornGroup, const PlayerStanding& standing) const {
    BeanManager& beans = *BeanManager::Instance();
    const int32_t lv = beans.GetAdornLv(_adornGroup);
    _rd.gameObject().SetActive(true);
    bool last = false;
    const Adorn* row = NextStep(DataManager::Instance().GetAdorns(_adornGroup), _adornGroup, lv, last);
    if (!row) return;
    // A free step counts as affordable: the claims alone decide.
    Apply(_rd, Judge(_rd, _adornGroup, PurchaseTerms::Of(*row), last, standing), lv != 0,
          last || AreaGate::LockedDialogKey(_adornGroup, beans));
}

void RedDotSystem::ShowEmployee(RedDotNode& _rd, int32_t _employeeGroup, const PlayerStanding& standing) const {
    BeanManager& beans = *BeanManager::Instance();
    const int32_t lv = beans.GetEmployeeLv(_employeeGroup);
    _rd.gameObject().SetActive(true);
    bool last = false;
    const Employee* row = NextStep(DataManager::Instance().GetEmployees(_employeeGroup), _employeeGroup, lv, last);
    if (!row) return;
    const bool coolingDown = beans.GetEmployeeUnlockCD(_employeeGroup) > engine().clock().Now();
    std::optional<bool> judged = Judge(_rd, _employeeGroup, PurchaseTerms{PriceTag::Silver(row->UpdateCost), {}}, last, standing);
    if (judged && coolingDown) judged = false;
    Apply(_rd, judged, lv != 0, last || (_employeeGroup > 600 && !beans.GetUnlockTherapeuticCentre()));
}

void RedDotSystem::ShowCustomer(RedDotNode& _rd, int32_t _CustomerGroup) const {
    const BeanManager& beans = *BeanManager::Instance();
    if (beans.GetCustomerAttended(_CustomerGroup) && !beans.GetCustomerGetedReward(_CustomerGroup)) {
        _rd.ShowRedDot(false);
    } else {
        _rd.HideRedDot(false);
    }
}

void RedDotSystem::ShowTask(RedDotNode& _rd, int32_t _witch) const {
    _rd.HideRedDot(false);
    if ((_witch == 0 && DailyTaskWaits()) || (_witch == 1 && AchievementWaits())) _rd.ShowRedDot(false);
}

bool RedDotSystem::DailyTaskWaits() {
    for (const auto& [id, task] : BeanManager::Instance()->GetTodayTaskBean())
        if (task.Finished && !task.Geted) return true;
    return false;
}

bool RedDotSystem::AchievementWaits() {
    const AchieveManager* book = AchieveManager::Instance();
    if (!book) return false;
    // A group's tiers are rows one after another; the group answers once.
    std::optional<int32_t> asked;
    for (const Achieve& row : DataManager::Instance().GetAchieves()) {
        if (row.Group == asked) continue;
        if (book->CanGetReward(row.Group)) return true;
        asked = row.Group;
    }
    return false;
}

}  // namespace Vexel
