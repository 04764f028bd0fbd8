/*
 * Pays a customer group's first-visit reward once, with the saved collected flag as the guard.
 * Rows that cannot be paid get the same flag through SettleUnpayable, without any payment.
 */
#include "upgrades/FirstVisitReward.h"

#include <string>

#include "core/BeanManager.h"
#include "core/SDK.h"
#include "platform/RunStats.h"

namespace Vexel {
namespace {

// Indexed by the row's type, which Payable holds to 0 to 2.
constexpr const char* CurrencyNames[] = {"silver", "gold", "prestige"};

}  // namespace

bool FirstVisitReward::Payable(const Customer& row) { return row.reward >= 1 && row.type >= 0 && row.type <= 2; }

bool FirstVisitReward::Collectable(const Customer& row, const BeanManager& beans) {
    return Payable(row) && beans.GetCustomerAttended(row.Group) && !beans.GetCustomerGetedReward(row.Group);
}

std::optional<int64_t> FirstVisitReward::Collect(const Customer& row, BeanManager& beans) {
    if (!Collectable(row, beans)) return std::nullopt;
    bool paid = false;
    beans.Atomically([&] {
        paid = beans.AddPlayerCurrency(row.type, row.reward);
        // The flag is set only after the credit succeeded, so a refused payment can be collected
        // later.
        if (paid) beans.SetCustomerGetedReward(row.Group, true);
    });
    if (!paid) return std::nullopt;
    // Only silver is reported as coins earned.
    if (row.type == 0) SDK::gt_get_coins("silver", "解锁顾客", row.reward);
    // Runs report it, so their money adds up beside what the coins brought in.
    if (platform::Engine::HasCurrent())
        platform::RunStats::Count(platform::Engine::Current(), std::string("rewardsCollected.") + CurrencyNames[row.type],
                                  row.reward);
    return row.reward;
}

void FirstVisitReward::SettleUnpayable(const Customer& row, BeanManager& beans) {
    // Payable rows are left alone here, so an uncollected reward is not lost.
    if (!Payable(row) && beans.GetCustomerAttended(row.Group) && !beans.GetCustomerGetedReward(row.Group))
        beans.SetCustomerGetedReward(row.Group, true);
}

}  // namespace Vexel
