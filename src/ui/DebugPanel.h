#pragma once
#include "platform/Handle.h"
#include "ui/DebugCommands.h"
#include "ui/Windows.h"

namespace platform {
class Text;
}

namespace Vexel {

// The debug window: rows of commands (DebugItem, in its template) and a line saying what the last
// command did. Only the HUD's debug button opens it, and that button shows only in debug mode.
class DebugPanel : public Windows {
public:
    // Shows a command's outcome in the message line "Message" (red when refused).
    void ShowMessage(const DebugOutcome& outcome);

protected:
    platform::Button* HideButton() override;
};

}  // namespace Vexel
