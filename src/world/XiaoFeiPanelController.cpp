/*
 * Turns elapsed time into a stored tip balance and shows it on a counter that follows the desk.
 * OnUpdate counts frame time and calls RefreshOfflineIncome, which passes rate, cap, saved balance
 * and saved stamp to TipSettlement and writes the result back. The saved balance and stamp belong
 * together, so both places that write them do so in one atomic step. The rate is also lent to
 * other code through TipRateLink between OnCreate and OnDestroy.
 */
#include "world/XiaoFeiPanelController.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/Saturating.h"
#include "core/config/TextNumber.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "salon/GameContext.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "world/TipSettlement.h"

namespace Vexel {

void XiaoFeiPanelController::LoadFields(platform::FieldReader& fields) {
    fields.Read("refreshInterval", refreshInterval);
    fields.Read("minIncome", minIncome);
    fields.ReadComponent("incomeText", incomeText);
    if (const nlohmann::json* list = fields.Raw("contents")) {
        for (const auto& path : *list) contents.emplace_back(fields.ResolveReference("contents", path));
    }
    fields.ReadObject("xiaofeiTaiTran", xiaofeiTaiTran);
    fields.Read("offset", offset);
}

int64_t XiaoFeiPanelController::GetTipEaringRate() {
    const GameContext* context = GameContext::Ctx();
    const DataManager& data = DataManager::Instance();
    const BeanManager& beans = *BeanManager::Instance();
    // Summed in 64 bits: the rate also sizes the rich guests' rewards, which must not wrap.
    int64_t rate = 0;
    if (context) {
        for (const auto& seat : context->services) {
            if (!seat) continue;
            const int32_t group = TextNumber::ParseInt32(seat->serviceId);
            // A seat whose group has no row at its saved level adds nothing to the rate.
            if (const Adorn* row = data.GetAdorn(group, beans.GetAdornLv(group)))
                rate = SaturatingAdd(rate, int64_t(row->TipAdditionAllVal));
        }
    }
    // The waiter counts even without a salon context, when no seat can be summed.
    if (const Employee* waiter = data.GetEmployee(TipEmployeeGroup, beans.GetEmployeeLv(TipEmployeeGroup)))
        rate = SaturatingAdd(rate, int64_t(waiter->SkillVal1));
    return rate;
}

int64_t XiaoFeiPanelController::GetMaxTip() {
    const Adorn* desk =
        DataManager::Instance().GetAdorn(TipDeskGroup, BeanManager::Instance()->GetAdornLv(TipDeskGroup));
    // With no desk row the cap is zero.
    return desk ? desk->TipMaxAllVal : 0;
}

void XiaoFeiPanelController::OnStart() {
    Place();
    ShowContents(false);
    Invoke("RefreshOfflineIncome", 5, [this] { RefreshOfflineIncome(); });
    if (auto* button = gameObject().GetComponent<platform::Button>())
        click_ = button->onClick.Subscribe([this] { OnXiaofeiCollect(); });
}

void XiaoFeiPanelController::OnCreate() {
    instance_ = this;
    // The link is given a pointer to a member of this object, so OnDestroy has to withdraw it.
    TipRateLink::Install(&tipRate_);
}

void XiaoFeiPanelController::OnDestroy() {
    // If a newer counter has already taken over, it owns both the instance and the link, and
    // clearing them here would cut it off.
    if (instance_.Get() != this) return;
    instance_.Reset();
    TipRateLink::Install(nullptr);
}

void XiaoFeiPanelController::OnUpdate() {
    // Without a desk the timer stands still as well. As timeElapsed starts at 60, the default
    // interval, the first frame with a desk settles at once.
    if (BeanManager::Instance()->GetAdornLv(TipDeskGroup) <= 0) {
        ShowContents(false);
        return;
    }
    Place();
    timeElapsed += engine().DeltaTime();
    if (timeElapsed >= refreshInterval) {
        timeElapsed = 0;
        RefreshOfflineIncome();
    }
}

int64_t XiaoFeiPanelController::RefreshOfflineIncome() {
    BeanManager& beans = *BeanManager::Instance();
    const TipSettlement settled = TipSettlement::Settle(GetTipEaringRate(), GetMaxTip(), beans.TipBalance(),
                                                        beans.TipTimestamp(), engine().clock().Now());
    // Balance and stamp change together; a new balance beside an old stamp would pay for the same
    // time twice.
    beans.Atomically([&] {
        beans.SetTipBalance(settled.balance);
        beans.SetTipTimestamp(settled.stamp);
    });
    // With the default minimum of 5, a balance of 4 is saved and raised to listeners but the
    // counter stays hidden.
    const bool shown = settled.balance >= minIncome;
    if (shown && incomeText) incomeText->text = std::to_string(settled.balance);
    ShowContents(shown);
    onSettled.Raise(settled.balance);
    return settled.balance;
}

void XiaoFeiPanelController::OnXiaofeiCollect() {
    ShowContents(false);
    UIManagers* windows = UIManagers::Instance();
    if (!windows) return;
    const Windows* shown = windows->GetShowedWindow();
    windows->ShowWindow(shown ? shown->gameObject().name() : std::string(), "TipPanel");
}

void XiaoFeiPanelController::CleanTipBalance() {
    BeanManager& beans = *BeanManager::Instance();
    beans.Atomically([&] {
        beans.SetTipBalance(0);
        // Moving the stamp along with the zero makes the next settlement count from this moment.
        beans.SetTipTimestamp(engine().clock().Now());
    });
}

void XiaoFeiPanelController::Place() {
    if (!xiaofeiTaiTran) return;
    const platform::Vec3 desk = xiaofeiTaiTran->transform().position();
    // Only x and y follow the desk; the counter keeps its own z.
    transform().SetPosition({desk.x + offset.x, desk.y + offset.y, transform().position().z});
}

void XiaoFeiPanelController::ShowContents(bool shown) {
    for (auto& part : contents)
        if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace Vexel
