/*
 * Takes a snapshot of the balances and advert count but leaves progress as live lookups. These
 * capture the store by reference, so the standing must not outlive it.
 */
#include "upgrades/PlayerStanding.h"

#include "core/BeanManager.h"

namespace Vexel {

PlayerStanding PlayerStanding::Of(BeanManager& beans) {
    return {
        .silver = beans.GetPlayerSilver(),
        .gold = beans.GetPlayerGold(),
        .prestige = beans.GetPlayerPrestige(),
        .advertsToday = beans.GetAdUsedCount(),
        .adornLevel = [&beans](int32_t group) { return beans.GetAdornLv(group); },
        .hairLevel = [&beans](int32_t group) { return beans.GetHairLv(group); },
        .hasLetter = [&beans](int32_t id) { return beans.GetHadLetter(id); },
    };
}

}  // namespace Vexel
