/*
 * Connects one row's controls to its debug command. OnCreate finds the child controls and
 * subscribes to them; each finished edit stores a parsed input, and a click passes the stored
 * inputs to DebugCommands::Run and the outcome to the panel above. An unreadable number is kept as
 * such and not refused here; the command that reads it does that.
 */
#include "ui/DebugItem.h"

#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "ui/DebugPanel.h"
#include "ui/Multilingual.h"

namespace Vexel {

void DebugItem::LoadFields(platform::FieldReader& fields) {
    std::string command;
    if (!fields.Read("DebugenumEnum", command)) return;
    const auto value = EnumFromName<DEBUGENUM>(command);
    // The next line dereferences value, so it relies on Fail not returning.
    if (!value) fields.Fail("DebugenumEnum", "no debug command is named '" + command + "'");
    DebugenumEnum = *value;
}

void DebugItem::OnCreate() {
    btn = Utils::Find<platform::Button>(&transform(), "ItemBtn");
    inputVal = Utils::Find<platform::InputField>(&transform(), "ItemInputVal");
    inputGroup = Utils::Find<platform::InputField>(&transform(), "ItemInputGroup");
    inputID = Utils::Find<platform::InputField>(&transform(), "ItemInputID");
    label_ = Utils::Find<Multilingual>(&transform(), "MultilingualTxt");
    if (platform::Button* button = btn.Get()) click_ = button->onClick.Subscribe([this] { OnClickBtn(); });
    if (platform::InputField* field = inputVal.Get()) {
        valEdited_ = field->onEndEdit.Subscribe([this](const std::string& text) {
            // Clearing the field keeps the earlier text: after "abc" and then an empty edit,
            // inputStr is still "abc" while Val reads as 0.
            if (!text.empty()) inputStr = text;
            inputs_.Val = ReadDebugInput<int64_t>(text);
            if (!inputs_.Val.readable) platform::Log::Warning("debug value \"" + text + "\" is no whole number");
            inputValI = inputs_.Val.value;
        });
    }
    if (platform::InputField* field = inputGroup.Get()) {
        groupEdited_ = field->onEndEdit.Subscribe([this](const std::string& text) {
            inputs_.Group = ReadDebugInput<int32_t>(text);
            inputGroupI = inputs_.Group.value;
        });
    }
    if (platform::InputField* field = inputID.Get()) {
        idEdited_ = field->onEndEdit.Subscribe([this](const std::string& text) {
            inputs_.ID = ReadDebugInput<int32_t>(text);
            inputIdI = inputs_.ID.value;
        });
    }
}

void DebugItem::OnDestroy() {
    click_.Reset();
    valEdited_.Reset();
    groupEdited_.Reset();
    idEdited_.Reset();
}

DebugOutcome DebugItem::OnClickBtn() {
    inputs_.Str = inputStr;
    DebugCommands::Row row;
    row.world = transform().position();
    // Looks the label up through its handle at each call and does nothing when the row has none.
    row.showText = [this](const std::string& key) {
        if (Multilingual* label = label_.Get()) label->SetKey(key);
    };
    DebugOutcome outcome = DebugCommands::Run(DebugenumEnum, inputs_, row);
    // Climbs from the row's parent to the nearest object with a DebugPanel. Without one the
    // outcome is still logged and returned.
    for (platform::GameObject* up = gameObject().parent(); up; up = up->parent()) {
        if (auto* panel = up->GetComponent<DebugPanel>()) {
            panel->ShowMessage(outcome);
            break;
        }
    }
    return outcome;
}

}  // namespace Vexel
