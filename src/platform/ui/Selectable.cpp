/*
 * Tracks whether a widget is pressed and tints its target graphic to match. The pointer handlers
 * and OnDisable change the pressed flag and then call ApplyTransition, which derives the tint from
 * the current state. OnLateUpdate calls it again, so direct writes to the public fields show
 * without a setter.
 */
#include "platform/ui/Selectable.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, SelectableTransition> TransitionNames[] = {
    {"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}};
}  // namespace

bool Selectable::IsInteractable() const { return interactable && IsAlive() && IsActiveAndEnabled(); }

void Selectable::ApplyTransition() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic || transition != SelectableTransition::ColorTint) return;
    // Not being interactable outranks being pressed.
    graphic->SetTint(!interactable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition();
}

// Not guarded by IsInteractable, so a widget switched off during a press still loses its pressed
// state on release.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnCreate() {
    // A target that is already set is kept.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    ApplyTransition();
}

void Selectable::OnLateUpdate() { ApplyTransition(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::LoadFields(FieldReader& fields) {
    fields.Read("interactable", interactable);
    ReadEnum(fields, "transition", transition, TransitionNames);
    fields.ReadComponent("targetGraphic", targetGraphic);
}

}  // namespace platform
