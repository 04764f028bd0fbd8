/*
 * Maps an advert group to its saved boost flag, so callers pass only a group number and the store
 * keeps the state. IsOn and SwitchOn share one mapping and must change together, or a group could
 * be switched on without ever reading as running. End ignores the mapping and clears whatever the
 * group could hold.
 */
#include "upgrades/BoostFlags.h"

#include "core/BeanBaseManager.h"

namespace Vexel {

// Asks the four getters with the same group, so a flag that IsOn does not look at for that group
// still counts here.
bool BoostFlags::AnyOn(const BeanBaseManager& beans, int32_t group) {
    return beans.GetAdvertisingCustomOpne(group) || beans.GetAdvertisingEarningsHair(group) ||
           beans.GetAdvertisingEarningsMeijia(group) || beans.GetAdvertisingEarningsFood(group);
}

bool BoostFlags::IsOn(const BeanBaseManager& beans, int32_t group) {
    switch (group) {
        case 200:
        case 400:
            return beans.GetAdvertisingCustomOpne(group);
        case 300:
            return beans.GetAdvertisingEarningsHair(group);
        case 500:
            return beans.GetAdvertisingEarningsMeijia(group);
        case 600:
            return beans.GetAdvertisingEarningsFood(group);
        default:
            return false;
    }
}

// An unmapped group writes nothing; 100, for example, has a placement below but no flag here.
void BoostFlags::SwitchOn(BeanBaseManager& beans, int32_t group) {
    switch (group) {
        case 200:
        case 400:
            beans.SetAdvertisingCustomOpne(group, true);
            break;
        case 300:
            beans.SetAdvertisingEarningsHair(group, true);
            break;
        case 500:
            beans.SetAdvertisingEarningsMeijia(group, true);
            break;
        case 600:
            beans.SetAdvertisingEarningsFood(group, true);
            break;
        default:
            break;
    }
}

// Date and flags change in one Atomically call, because a zero date beside a flag still set would
// read as an endless boost in BufferPanel.
void BoostFlags::End(BeanBaseManager& beans, int32_t group) {
    beans.Atomically([&] {
        beans.SetShowTime(group, platform::DateTime::MinValue());
        beans.SetAdvertisingCustomOpne(group, false);
        beans.SetAdvertisingEarningsHair(group, false);
        beans.SetAdvertisingEarningsMeijia(group, false);
        beans.SetAdvertisingEarningsFood(group, false);
    });
}

std::string BoostFlags::Placement(int32_t group) {
    switch (group) {
        case 100:
            return "HugeWealth";
        case 200:
            return "LimitedTimeDiscount";
        case 300:
            return "PriceIncreaseDuringPeakHours";
        case 400:
            return "Beauty";
        case 500:
            return "Relax";
        case 600:
            return "Meticulous";
        default:
            return {};
    }
}

}  // namespace Vexel
