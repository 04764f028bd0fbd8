/*
 * Decides when the silver top-up advert may be offered, requests it and grants its reward. The
 * shortfall is computed once for the offer and again in TopUp, since the balance may change while
 * the advert plays.
 */
#include "upgrades/PriceDifferenceAdvert.h"

#include "core/BeanManager.h"
#include "core/SDK.h"

namespace Vexel {

int64_t PriceDifferenceAdvert::Shortfall(int64_t price, int64_t balance) {
    return price > balance ? price - balance : 0;
}

bool PriceDifferenceAdvert::Allows(const PriceTag& price, int64_t silver, int32_t advertsToday) {
    if (price.refused || price.gold != 0 || price.silver < 1) return false;
    const int64_t shortfall = Shortfall(price.silver, silver);
    // Both limits matter: at price 20000, a balance of 5000 is 15000 short and allowed, while 4999
    // is 15001 short and refused.
    return shortfall > 0 && shortfall <= MaxShortfall && advertsToday < MaxPerDay;
}

int64_t PriceDifferenceAdvert::TopUp(BeanManager& beans, int64_t silverPrice) {
    const int64_t shortfall = Shortfall(silverPrice, beans.GetPlayerSilver());
    beans.Atomically([&] {
        if (shortfall > 0) beans.AddPlayerSilver(shortfall);
        // The advert counts towards the daily limit even when nothing was missing any more.
        beans.AddAdusedCount();
    });
    return shortfall;
}

void PriceDifferenceAdvert::Request(const std::string& placement, const std::string& label,
                                    std::function<void()> onReward) {
    SDK* sdk = SDK::Instance();
    if (!sdk) return;
    SDK::gt_ad_button_click(label, label, label);
    const auto failed = [label] { SDK::gt_ad_show_end(label, label, label, "failed"); };
    sdk->TryRewardAd(
        placement, [label] { SDK::gt_ad_show(label, label, label); },
        [label, onReward = std::move(onReward)] {
            SDK::gt_ad_show_end(label, label, label, "success");
            if (onReward) onReward();
        },
        failed, failed);
}

}  // namespace Vexel
