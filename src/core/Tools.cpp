/*
 * Answers platform questions from the current engine's device and switches groups of objects on
 * and off. The pointer test depends on the platform check, which decides between touch and mouse.
 * Nothing is cached, so each call asks the engine again.
 */
#include "core/Tools.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/ColliderTaps.h"
#include "platform/ui/UiEventSystem.h"

namespace Vexel {

bool Tools::IsMobile() { return IsAndroid() || IsiOS(); }

bool Tools::IsiOS() { return platform::Engine::Current().device().platform == platform::PlatformKind::IOS; }

bool Tools::IsAndroid() { return platform::Engine::Current().device().platform == platform::PlatformKind::Android; }

// Without an event system the answer is false, as it is on a phone without an input module. On a
// phone the id of the first touch is passed, elsewhere the fixed mouse id.
bool Tools::IsPointerOverUI() {
    platform::Engine& engine = platform::Engine::Current();
    const auto* events = engine.Module<platform::UiEventSystem>();
    if (!events) return false;
    if (!IsMobile()) return events->IsPointerOverInterface(platform::ColliderTaps::MousePointerId);
    const auto* input = engine.Module<platform::Input>();
    if (!input || input->touchCount() == 0) return false;
    return events->IsPointerOverInterface(input->GetTouch(0).fingerId);
}

// The second list is handled last, so an object in both lists ends inactive.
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
        // Skipping `active` lets a caller pass the whole group, the chosen object included. With a
        // null `active`, every present object of the list is deactivated.
        if (object && object != active) object->SetActive(false);
    }
}

}  // namespace Vexel
