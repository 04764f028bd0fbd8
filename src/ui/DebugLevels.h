#pragma once
#include <string>

#include "ui/DebugInputs.h"

namespace Vexel {

// The debug commands that set the levels of decorations, hairstyles and employees through the
// player-state store (each set raises its usual notification).
class DebugLevels {
public:
    enum class Kind { Adorn, Hair, Employee };

    // Group Group gets level ID, the group's last row when ID is beyond it.
    static std::string Set(Kind kind, const DebugInputs& inputs);
    // Walks every row of every group in the table's order and sets its group to level 1 (a group
    // with several rows is set several times); a group without a row for level 1 is left alone.
    static std::string SetAllToOne(Kind kind);
};

}  // namespace Vexel
