#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/TapTarget.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace Vexel {

class BeanManager;
class ZoomInZoomOut;

// The cover over an area of the salon that must be bought first: a locked look, an animated
// decoration and a hint panel that floats at the lock. Tapping it opens the area's unlock window,
// which opens the lock through CanUnlock once the area is paid for. Once open it stays open; the
// next start of the scene reads the saved flag.
class AreaLock : public platform::Component, public platform::TapTarget {
public:
    platform::Handle<platform::SpriteRenderer> sp;
    platform::Handle<platform::GameObject> spineDeco;
    platform::Handle<ZoomInZoomOut> FOVController;
    platform::Handle<platform::GameObject> TipsPanel;
    platform::Vec3 offSet{1, -1, 0};
    bool isLocked = false;
    // Set while locked: called with true it opens the lock; false does nothing.
    std::function<void(bool)> CanUnlock;

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnColliderRelease() override;

protected:
    // The saved flag of the area.
    virtual bool AreaUnlocked(const BeanManager& beans) const = 0;
    // The locked look on or off.
    virtual void ShowLockedLook(bool shown);
    // What a tap on the lock of a closed area does.
    virtual void OnLockedTap(const BeanManager& beans) = 0;
    // Opens the area's unlock window over the window in front (if any), with this lock as argument.
    void OpenUnlockWindow(const std::string& window);

private:
    void Lock();
    void Unlock();
};

}  // namespace Vexel
