#pragma once

#include "platform/Component.h"

namespace Vexel {

// The main canvas of the salon scene. When it starts it registers every window among its
// direct children, in child order, with the shared shield "ShieldPanel", and gives the windows
// the comments layer "BulletBubble"; toasts go on it.
class CanvasM : public platform::Component {
public:
    static CanvasM* Instance() { return instance_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RegisterWindows();

    static inline CanvasM* instance_ = nullptr;
};

}  // namespace Vexel
