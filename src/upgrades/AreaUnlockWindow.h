#pragma once
#include <cstdint>

#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Vexel {

class AreaLock;
class BeanManager;
class Multilingual;
struct PurchaseCheck;
struct UnlockFunc;

// The window that sells one locked area of the salon: the area's price, the prestige it needs,
// and a confirm button usable once both are met. Confirming pays and marks the area open in one
// step, opens the lock the window was called with, closes and tells the player in a dialog.
class AreaUnlockWindow : public Windows {
protected:
    // The UnlockFunc row of the area.
    virtual int32_t RowId() const = 0;
    // Whether the lock that opened the window guards this window's area.
    virtual bool GuardsThisArea(const AreaLock& lock) const = 0;
    virtual void MarkUnlocked(BeanManager& beans) const = 0;
    virtual const char* UnlockedDialogKey() const = 0;
    virtual void ReportUnlocked() const {}

    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;

private:
    PurchaseCheck Check(const UnlockFunc& row) const;
    void Unlock();

    platform::Handle<platform::Button> confirm;
    platform::Handle<platform::Text> confirmTxt;
    platform::Handle<platform::Image> confirmImg;
    platform::Handle<platform::Image> confirmDisable;
    platform::Handle<platform::GameObject> unlockNeed;
    platform::Handle<Multilingual> unlockNeedNum;
    platform::Handle<AreaLock> backYardLock;
    platform::Subscription confirmClick_;
};

}  // namespace Vexel
