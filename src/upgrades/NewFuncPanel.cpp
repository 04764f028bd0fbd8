/*
 * Supplies the back yard's own parts of the area unlock: which lock it guards, which flag is set
 * and what is reported.
 */
#include "upgrades/NewFuncPanel.h"

#include "core/BeanManager.h"
#include "core/SDK.h"
#include "world/BackYardLock.h"

namespace Vexel {

bool NewFuncPanel::GuardsThisArea(const AreaLock& lock) const { return dynamic_cast<const BackYardLock*>(&lock); }

void NewFuncPanel::MarkUnlocked(BeanManager& beans) const { beans.SetUnlockTherapeuticCentre(true); }

void NewFuncPanel::ReportUnlocked() const { SDK::gt_houyuan(); }

}  // namespace Vexel
