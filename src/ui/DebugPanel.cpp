/*
 * Supplies the debug window's close button and writes each command outcome into its message line,
 * coloured by whether the command was done or refused.
 */
#include "ui/DebugPanel.h"

#include "core/Utils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Vexel {
namespace {
const platform::Color DoneColour{0.12f, 0.36f, 0.16f, 1};
const platform::Color RefusedColour{0.75f, 0.15f, 0.15f, 1};
}  // namespace

platform::Button* DebugPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void DebugPanel::ShowMessage(const DebugOutcome& outcome) {
    platform::Text* line = Utils::Find<platform::Text>(&transform(), "Message");
    // Without a message line the outcome is still in the log, written by DebugCommands::Run.
    if (!line) return;
    line->text = outcome.message;
    line->SetColor(outcome.done ? DoneColour : RefusedColour);
}

}  // namespace Vexel
