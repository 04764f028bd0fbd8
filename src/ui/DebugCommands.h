#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"
#include "ui/DEBUGENUM.h"
#include "ui/DebugInputs.h"

namespace Vexel {

// What a debug command did: done, or refused with nothing changed; the message says which.
struct DebugOutcome {
    bool done = false;
    std::string message;
};

// The commands of the debug panel's rows. Every input is checked before anything changes:
// unreadable numbers, amounts outside 1..2^31-1, negative levels, groups and ids without rows and
// balances or bag places that cannot take the change refuse the whole command. A level beyond
// the group's last row is set to the last row.
class DebugCommands {
public:
    // What a command needs of the row that runs it.
    struct Row {
        // Where the currency icons fly from.
        platform::Vec3 world{};
        // Shows a text key in the row's own label.
        std::function<void(const std::string& key)> showText;
    };

    // Throws std::out_of_range for a value outside the command list.
    static DebugOutcome Run(DEBUGENUM command, const DebugInputs& inputs, const Row& row);
};

}  // namespace Vexel
