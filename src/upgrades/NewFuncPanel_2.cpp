/*
 * Ties the area unlock window to the perfume centre's lock type and to its unlocked flag in the
 * store.
 */
#include "upgrades/NewFuncPanel_2.h"

#include "core/BeanManager.h"
#include "world/XiangShuiLock.h"

namespace Vexel {

bool NewFuncPanel_2::GuardsThisArea(const AreaLock& lock) const { return dynamic_cast<const XiangShuiLock*>(&lock); }

void NewFuncPanel_2::MarkUnlocked(BeanManager& beans) const { beans.SetUnlockPerfumeResearchCentre(true); }

}  // namespace Vexel
