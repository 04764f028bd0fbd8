#include "core/Tools.h"

#include "platform/Engine.h"

namespace Vexel {

bool Tools::IsMobile() { return IsAndroid() || IsiOS(); }

bool Tools::IsiOS() { return platform::Engine::Current().device().platform == platform::PlatformKind::IOS; }

bool Tools::IsAndroid() { return platform::Engine::Current().device().platform == platform::PlatformKind::Android; }

void Tools::ToggleGameObjects(const std::vector<platform::GameObject*>& activeList,
                              const std::vector<platform::GameObject*>& deactiveList) {
    for (auto* object : activeList) {
        if (object) object->SetActive(true);
    }
    for (auto* object : deactiveList) {
        if (object) object->SetActive(false);
    }
}

void Tools::ToggleGameObjects(platform::GameObject* active, const std::vector<platform::GameObject*>& deactiveList) {
    if (active) active->SetActive(true);
    for (auto* object : deactiveList) {
        if (object && object != active) object->SetActive(false);
    }
}

}  // namespace Vexel
