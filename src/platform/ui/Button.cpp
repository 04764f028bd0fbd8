/*
 * Funnels pointer clicks and direct calls through one interactable check before raising onClick.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace platform
