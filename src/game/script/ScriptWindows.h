#pragma once
#include <string>
#include <vector>

#include "core/links/LinkSlot.h"

namespace Vexel {

// What the scripted player reads of the windows. Until the window manager's adapter installs
// itself there are none: nothing is open and nothing was shown.
class ScriptWindows : public LinkSlot<ScriptWindows> {
public:
    virtual ~ScriptWindows() = default;
    // The names of the shown windows, front-most first.
    virtual std::vector<std::string> OpenWindows() const { return {}; }
    // The names of the windows in the order they were shown during this run.
    virtual std::vector<std::string> WindowsShown() const { return {}; }
    // Opens the window the way the game's own openers do; false when it did not open.
    virtual bool Open(const std::string& name) { return false; }
};

}  // namespace Vexel
