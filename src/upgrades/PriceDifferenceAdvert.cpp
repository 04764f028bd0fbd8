#include "upgrades/PriceDifferenceAdvert.h"

#include "core/BeanManager.h"

namespace Vexel {

int64_t PriceDifferenceAdvert::Shortfall(int64_t price, int64_t balance) {
    return price > balance ? price - balance : 0;
}

bool PriceDifferenceAdvert::Allows(const PriceTag& price, int64_t silver, int32_t advertsToday) {
    if (price.refused || price.gold != 0 || price.silver < 1) return false;
    const int64_t shortfall = Shortfall(price.silver, silver);
    return shortfall > 0 && shortfall <= MaxShortfall && advertsToday < MaxPerDay;
}

int64_t PriceDifferenceAdvert::TopUp(BeanManager& beans, int64_t silverPrice) {
    const int64_t shortfall = Shortfall(silverPrice, beans.GetPlayerSilver());
    beans.Atomically([&] {
        if (shortfall > 0) beans.AddPlayerSilver(shortfall);
        beans.AddAdusedCount();
    });
    return shortfall;
}

}  // namespace Vexel
