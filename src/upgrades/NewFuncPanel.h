#pragma once
#include "upgrades/AreaUnlockWindow.h"

namespace Vexel {

// Sells the back yard with its therapeutic centre.
class NewFuncPanel : public AreaUnlockWindow {
public:
    static inline int32_t BALDNESS = 0;

protected:
    int32_t RowId() const override { return BALDNESS; }
    bool GuardsThisArea(const AreaLock& lock) const override;
    void MarkUnlocked(BeanManager& beans) const override;
    const char* UnlockedDialogKey() const override { return "key_finishtfzlzx"; }
    void ReportUnlocked() const override;
};

}  // namespace Vexel
