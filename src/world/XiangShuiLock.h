#pragma once
#include "platform/Handle.h"
#include "world/AreaLock.h"

namespace Vexel {

// The lock over the perfume research centre, behind the back yard: it opens only once the back
// yard is open, and shows a fence with its locked look.
class XiangShuiLock : public AreaLock {
public:
    platform::Handle<platform::SpriteRenderer> fence;

    void LoadFields(platform::FieldReader& fields) override;

protected:
    bool AreaUnlocked(const BeanManager& beans) const override;
    void ShowLockedLook(bool shown) override;
    void OnLockedTap(const BeanManager& beans) override;
};

}  // namespace Vexel
