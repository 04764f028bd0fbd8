#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

enum class SelectableTransition { None, ColorTint };

// The tints of a selectable's target graphic in its states.
struct SelectableColors {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the widgets a pointer works (buttons, toggles, sliders, input fields). While pressed or
// not interactable it tints its target graphic. A subclass that overrides the pointer down and up
// handlers without calling these has no pressed state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    SelectableColors colors;
    // The graphic tinted by the transition; the graphic of its own object unless set.
    Handle<Graphic> targetGraphic;

    // Interactable, active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;

    // Keep the tint in step with the state; subclasses overriding them call these.
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    // Fields: "interactable", "transition" ("None" or "ColorTint"), "targetGraphic".
    void LoadFields(FieldReader& fields) override;

protected:
    void ApplyTransition();

private:
    bool pressed_ = false;
};

}  // namespace platform
