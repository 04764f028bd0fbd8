#pragma once

namespace platform {

class Input;

// Implemented by components that take typed text while they hold the keyboard focus (input
// fields). A press on one gives it the focus; a press anywhere else takes it away.
class KeyboardFocusTarget {
public:
    virtual ~KeyboardFocusTarget() = default;
    virtual bool AcceptsKeyboardFocus() const = 0;
    virtual void OnKeyboardFocus() = 0;
    virtual void OnKeyboardFocusLost() = 0;
    // Once per frame while focused.
    virtual void OnKeyboardInput(const Input& input) = 0;
};

}  // namespace platform
