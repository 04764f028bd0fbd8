/*
 * Specialises the area unlock window for the perfume research centre through overrides alone,
 * adding no flow of its own.
 */
#pragma once
#include "upgrades/AreaUnlockWindow.h"

namespace Vexel {

// Sells the perfume research centre.
class NewFuncPanel_2 : public AreaUnlockWindow {
public:
    // RowId reads this on each call, so a changed value takes effect at once.
    static inline int32_t BALDNESS = 1;

protected:
    int32_t RowId() const override { return BALDNESS; }
    bool GuardsThisArea(const AreaLock& lock) const override;
    void MarkUnlocked(BeanManager& beans) const override;
    const char* UnlockedDialogKey() const override { return "key_finishxsyjzx"; }
};

}  // namespace Vexel
