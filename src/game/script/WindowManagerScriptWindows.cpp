/*
 * Answers the scripted player's window questions from the window manager, which is looked up anew
 * on each call because it may come and go; without one the lists are empty and opening fails.
 */
#include "game/script/WindowManagerScriptWindows.h"

#include "ui/UIManagers.h"

namespace Vexel {

std::vector<std::string> WindowManagerScriptWindows::OpenWindows() const {
    const UIManagers* manager = UIManagers::Instance();
    return manager ? manager->OpenWindowNames() : std::vector<std::string>{};
}

std::vector<std::string> WindowManagerScriptWindows::WindowsShown() const {
    const UIManagers* manager = UIManagers::Instance();
    return manager ? manager->ShownHistory() : std::vector<std::string>{};
}

bool WindowManagerScriptWindows::Open(const std::string& name) {
    UIManagers* manager = UIManagers::Instance();
    return manager && manager->ShowWindow("", name) != nullptr;
}

}  // namespace Vexel
