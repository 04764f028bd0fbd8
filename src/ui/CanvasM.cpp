#include "ui/CanvasM.h"

#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/Tips.h"
#include "ui/Windows.h"

namespace Vexel {

void CanvasM::OnCreate() {
    instance_ = this;
    platform::Handle<platform::GameObject> canvas = gameObject();
    Tips::MainCanvas = [canvas] { return canvas.Get(); };
}

void CanvasM::OnStart() { RegisterWindows(); }

void CanvasM::RegisterWindows() {
    auto* shield = Utils::Find<platform::Image>(&transform(), "ShieldPanel");
    Windows::BulletBubble = gameObject().FindChild("BulletBubble");
    // A window that cannot register is logged by it and skipped; the others still register.
    for (auto& child : gameObject().children()) {
        if (auto* window = child->GetComponent<Windows>()) window->OnStart(shield);
    }
}

void CanvasM::OnDestroy() {
    if (instance_ != this) return;
    instance_ = nullptr;
    Tips::MainCanvas = nullptr;
}

}  // namespace Vexel
