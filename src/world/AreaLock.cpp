/*
 * Runs the locked and open states of an area cover. The start reads the saved flag through the
 * subclass and enters one of the two states; a tap on a closed area goes to the subclass, which
 * can open an unlock window with this lock as argument. That window calls CanUnlock, which leads
 * to Unlock.
 */
#include "world/AreaLock.h"

#include <any>
#include <vector>

#include "core/BeanManager.h"
#include "core/Tools.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/UIManagers.h"
#include "world/ZoomInZoomOut.h"

namespace Vexel {

void AreaLock::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("sp", sp);
    fields.ReadObject("spineDeco", spineDeco);
    fields.ReadComponent("FOVController", FOVController);
    fields.ReadObject("TipsPanel", TipsPanel);
    fields.Read("offSet", offSet);
}

void AreaLock::OnStart() {
    if (AreaUnlocked(*BeanManager::Instance())) {
        Unlock();
        return;
    }
    Lock();
    // Set on the locked path only. On an area that starts open it stays empty, and calling an
    // empty std::function throws.
    CanUnlock = [this](bool open) {
        if (open) Unlock();
    };
}

void AreaLock::OnUpdate() {
    if (!isLocked) return;
    if (platform::GameObject* panel = TipsPanel.Get()) panel->transform().SetPosition(transform().position() + offSet);
}

void AreaLock::OnColliderRelease() {
    const BeanManager& beans = *BeanManager::Instance();
    // Asks the saved flag again instead of isLocked, and ignores a press that lands on UI lying
    // over the lock.
    if (AreaUnlocked(beans) || Tools::IsPointerOverUI()) return;
    OnLockedTap(beans);
}

void AreaLock::ShowLockedLook(bool shown) {
    if (platform::SpriteRenderer* look = sp.Get()) look->SetEnabled(shown);
    if (platform::GameObject* deco = spineDeco.Get()) deco->SetActive(shown);
    if (platform::GameObject* panel = TipsPanel.Get()) panel->SetActive(shown);
}

void AreaLock::OpenUnlockWindow(const std::string& window) {
    UIManagers* windows = UIManagers::Instance();
    if (!windows) return;
    const std::vector<std::string> shown = windows->OpenWindowNames();
    // std::any gives its content back only as the exact type stored, so the handle is made as the
    // base class whichever lock opens the window.
    windows->ShowWindow(shown.empty() ? "" : shown.front(), window, std::any(platform::Handle<AreaLock>(this)));
}

void AreaLock::Lock() {
    isLocked = true;
    ShowLockedLook(true);
    if (ZoomInZoomOut* camera = FOVController.Get()) camera->FitBoundsToOpenAreas();
}

void AreaLock::Unlock() {
    isLocked = false;
    ShowLockedLook(false);
    // The open area's own buildings take the presses from now on.
    if (auto* collider = gameObject().GetComponent<platform::Collider2D>()) collider->SetEnabled(false);
    // Comes last, so the camera finds this lock's flag and look already changed.
    if (ZoomInZoomOut* camera = FOVController.Get()) camera->FitBoundsToOpenAreas();
}

}  // namespace Vexel
