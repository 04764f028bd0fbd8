#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/ui/KeyboardFocusTarget.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Graphic;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

// A one-line text entry. A press on it takes the keyboard focus; typed text is appended,
// Backspace removes the last character, Return or a press elsewhere ends the edit (onEndEdit).
class InputField : public Selectable, public KeyboardFocusTarget {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Shows the text; the placeholder shows instead while the text is empty.
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    // Most characters that typing may reach; 0 for no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;

    const std::string& text() const { return text_; }
    // Sets the text as given; raises onValueChanged when it changes.
    void SetText(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    bool AcceptsKeyboardFocus() const override { return IsInteractable(); }
    void OnKeyboardFocus() override { focused_ = true; }
    void OnKeyboardFocusLost() override;
    void OnKeyboardInput(const Input& input) override;

    void OnCreate() override;
    void OnDisable() override;
    // Fields: those of a selectable and "text", "textComponent", "placeholder", "characterLimit",
    // "contentType".
    void LoadFields(FieldReader& fields) override;

private:
    bool Accepts(const std::string& current, char32_t character) const;
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
