/*
 * Edits a string from keyboard input and mirrors it into a text component and a placeholder. A
 * frame's input is applied to a copy, character by character, and handed to SetText, so one frame
 * raises at most one change event from here. The event system owns the focus: activating and
 * deactivating only ask it to move, and focused_ follows through the focus callbacks, the loss of
 * it ending the edit.
 */
#include "platform/ui/InputField.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFields.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, InputContentType> ContentNames[] = {
    {"Standard", InputContentType::Standard},
    {"IntegerNumber", InputContentType::IntegerNumber},
    {"DecimalNumber", InputContentType::DecimalNumber}};

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    // Raised after the text is stored and shown, so a handler that reads the field finds the new
    // value.
    onValueChanged.Raise(text_);
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) shown->text = text_;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

bool InputField::Accepts(const std::string& current, char32_t c) const {
    // Control characters such as backspace (0x08) or carriage return (0x0D) are not text; the keys
    // are handled in OnKeyboardInput.
    if (c < 0x20 || c == 0x7F) return false;
    // Counts code points, not bytes, so an accented letter of two bytes uses up one.
    if (characterLimit > 0 && CodePointCount(current) >= size_t(characterLimit)) return false;
    const bool digit = c >= '0' && c <= '9';
    // Judged against the text built so far: typing "-5" keeps both characters, "5-" drops the
    // minus, and "1.2.3" as a decimal becomes "1.23".
    const bool sign = c == '-' && current.empty();
    switch (contentType) {
        case InputContentType::Standard: return true;
        case InputContentType::IntegerNumber: return digit || sign;
        case InputContentType::DecimalNumber: return digit || sign || (c == '.' && current.find('.') == std::string::npos);
    }
    return false;
}

void InputField::OnKeyboardInput(const Input& input) {
    std::string edited = text_;
    if (input.GetKeyDown(Key::Backspace) && !edited.empty()) edited.erase(LastCodePointStart(edited));
    for (char32_t c : DecodeUtf8(input.inputString())) {
        if (Accepts(edited, c)) AppendUtf8(edited, c);
    }
    SetText(std::move(edited));
    // Comes after SetText so that onEndEdit carries this frame's typing.
    if (input.GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (auto* events = engine().Module<UiEventSystem>()) events->SetKeyboardFocus(&gameObject());
}

void InputField::DeactivateInputField() {
    auto* events = engine().Module<UiEventSystem>();
    // Checks the holder first, so disabling this field leaves the focus of another object alone.
    if (focused_ && events && events->KeyboardFocus() == &gameObject()) events->SetKeyboardFocus(nullptr);
}

void InputField::OnKeyboardFocusLost() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LoadFields(FieldReader& fields) {
    Selectable::LoadFields(fields);
    fields.Read("text", text_);
    fields.ReadComponent("textComponent", textComponent);
    fields.ReadComponent("placeholder", placeholder);
    fields.Read("characterLimit", characterLimit);
    ReadEnum(fields, "contentType", contentType, ContentNames);
}

}  // namespace platform
