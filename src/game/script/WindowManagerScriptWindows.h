#pragma once
#include "game/script/ScriptWindows.h"

namespace Vexel {

// The scripted player's view of the game's window manager; while there is none (before the
// salon's start-up, after quitting) no window is open and none was shown.
class WindowManagerScriptWindows : public ScriptWindows {
public:
    std::vector<std::string> OpenWindows() const override;
    std::vector<std::string> WindowsShown() const override;
    bool Open(const std::string& name) override;
};

}  // namespace Vexel
