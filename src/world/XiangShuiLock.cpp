/*
 * Supplies the parts of AreaLock that differ for this area: the saved flag that counts as
 * unlocked, the fence shown with the locked look, and the answer to a tap.
 */
#include "world/XiangShuiLock.h"

#include "core/BeanManager.h"
#include "platform/FieldReader.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/Tips.h"

namespace Vexel {

void XiangShuiLock::LoadFields(platform::FieldReader& fields) {
    AreaLock::LoadFields(fields);
    fields.ReadComponent("fence", fence);
}

bool XiangShuiLock::AreaUnlocked(const BeanManager& beans) const { return beans.GetUnlockPerfumeResearchCentre(); }

void XiangShuiLock::ShowLockedLook(bool shown) {
    AreaLock::ShowLockedLook(shown);
    if (platform::SpriteRenderer* look = fence.Get()) look->SetEnabled(shown);
}

void XiangShuiLock::OnLockedTap(const BeanManager& beans) {
    // The earlier area comes first: until it is open a tap only shows a tip, and the unlock window
    // stays closed.
    if (!beans.GetUnlockTherapeuticCentre()) {
        Tips::ShowTips("key_unlocktupfa");
        return;
    }
    OpenUnlockWindow("NewFuncPanel_2");
}

}  // namespace Vexel
