#pragma once
#include "world/AreaLock.h"

namespace Vexel {

// The lock over the back yard and its therapeutic centre.
class BackYardLock : public AreaLock {
protected:
    bool AreaUnlocked(const BeanManager& beans) const override;
    void OnLockedTap(const BeanManager& beans) override;
};

}  // namespace Vexel
