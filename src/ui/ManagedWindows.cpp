#include "ui/ManagedWindows.h"

#include "platform/GameObject.h"
#include "ui/UIManagers.h"
#include "ui/WindowShell.h"
#include "ui/Windows.h"

namespace Vexel {

void ManagedWindows::ShowWindow(const std::string& calling, const std::string& called, std::any argument) {
    if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow(calling, called, std::move(argument));
}

std::string ManagedWindows::GetShowedWindow() const {
    const UIManagers* windows = UIManagers::Instance();
    const Windows* shown = windows ? windows->GetShowedWindow() : nullptr;
    return shown ? shown->gameObject().name() : std::string();
}

bool ManagedWindows::HasWindow(std::string_view name) const {
    const UIManagers* windows = UIManagers::Instance();
    Windows* window = windows ? windows->GetWindow(name) : nullptr;
    // A shell still waiting for its contents would never answer: the salon goes on without it.
    return window != nullptr && dynamic_cast<WindowShell*>(window) == nullptr;
}

}  // namespace Vexel
