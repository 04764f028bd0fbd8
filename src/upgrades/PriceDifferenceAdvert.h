#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "upgrades/PriceTag.h"

namespace Vexel {

class BeanManager;

// The rewarded advert that tops up a small silver shortfall and then buys: offered only for a
// silver-only price the player cannot cover, at most MaxShortfall short, and while fewer than
// MaxPerDay such adverts were watched today. The top-up is what is missing when the reward comes,
// never more, so a balance that rose meanwhile earns nothing extra.
class PriceDifferenceAdvert {
public:
    static constexpr int64_t MaxShortfall = 15000;
    static constexpr int32_t MaxPerDay = 15;

    // max(0, price - balance).
    static int64_t Shortfall(int64_t price, int64_t balance);
    // Whether the offer may be made for this price (the caller has checked the claims and that
    // there is a next level).
    static bool Allows(const PriceTag& price, int64_t silver, int32_t advertsToday);
    // The reward: adds the shortfall of the silver price now and counts one advert, in one
    // transaction; returns the silver added.
    static int64_t TopUp(BeanManager& beans, int64_t silverPrice);
    // Asks for the advert of the placement with the offer's analytics label; `onReward` runs when
    // it was watched. Nothing runs when no advert is ready, it is skipped or it fails.
    static void Request(const std::string& placement, const std::string& label, std::function<void()> onReward);
};

}  // namespace Vexel
