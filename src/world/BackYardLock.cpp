/*
 * Ties AreaLock to the saved therapeutic centre flag, and answers a tap by logging it and opening
 * NewFuncPanel.
 */
#include "world/BackYardLock.h"

#include "core/BeanManager.h"
#include "platform/Log.h"

namespace Vexel {

bool BackYardLock::AreaUnlocked(const BeanManager& beans) const { return beans.GetUnlockTherapeuticCentre(); }

void BackYardLock::OnLockedTap(const BeanManager&) {
    platform::Log::Info("mousedown on backyardlock");
    OpenUnlockWindow("NewFuncPanel");
}

}  // namespace Vexel
