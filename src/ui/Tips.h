#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// The toast: a short text that rises from below the middle of the screen and disappears.
class Tips : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/UI/Tips";
    static constexpr double RiseSeconds = 0.8;
    static constexpr double StaySeconds = 0.8;

    // Shows one toast of a text key; toasts in quick succession overlap.
    static void ShowTips(const std::string& str);

    // The canvas toasts go on: the main canvas registers itself here; until then the frontmost
    // root canvas of the scene serves.
    static inline std::function<platform::GameObject*()> MainCanvas;
};

}  // namespace Vexel
