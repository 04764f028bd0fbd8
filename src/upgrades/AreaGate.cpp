/*
 * Maps a decoration group's number to the dialog that blocks it while its area is locked.
 */
#include "upgrades/AreaGate.h"

#include "core/BeanManager.h"

namespace Vexel {

std::optional<std::string> AreaGate::LockedDialogKey(int32_t group, const BeanManager& beans) {
    if (group >= 2500 && group <= 3400 && !beans.GetUnlockTherapeuticCentre()) return "key_unlocktupfa2";
    if (group >= 3500 && group <= 4000 && !beans.GetUnlockPerfumeResearchCentre()) return "key_unlockxiangshui";
    // Groups outside both ranges, such as 3450, need no area.
    return std::nullopt;
}

}  // namespace Vexel
