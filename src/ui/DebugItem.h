#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/DEBUGENUM.h"
#include "ui/DebugCommands.h"
#include "ui/DebugInputs.h"

namespace platform {
class Button;
class InputField;
}  // namespace platform

namespace Vexel {

class Multilingual;

// One row of the debug panel: a fixed command (chosen in the template), up to three input
// fields read when their edit ends, and the button that runs the command. A row holds only the
// fields its command reads; the outcome goes to the debug panel's message line and the log.
class DebugItem : public platform::Component {
public:
    // Field: "DebugenumEnum", the command's name ("Currency", "Adron", ...).
    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    // Runs the row's command with the inputs as their last edits left them.
    DebugOutcome OnClickBtn();

    platform::Handle<platform::Button> btn;
    platform::Handle<platform::InputField> inputVal;
    platform::Handle<platform::InputField> inputGroup;
    platform::Handle<platform::InputField> inputID;
    // Val, Group and ID as read (0 when empty or unreadable), and the last non-empty Val text.
    int64_t inputValI = 0;
    int32_t inputGroupI = 0;
    int32_t inputIdI = 0;
    std::string inputStr;
    DEBUGENUM DebugenumEnum = DEBUGENUM::Currency;

private:
    platform::Handle<Multilingual> label_;
    DebugInputs inputs_;
    platform::Subscription click_;
    platform::Subscription valEdited_;
    platform::Subscription groupEdited_;
    platform::Subscription idEdited_;
};

}  // namespace Vexel
