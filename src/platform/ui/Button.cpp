#include "platform/ui/Button.h"

#include "platform/FieldReader.h"

namespace platform {

void Button::Click() {
    if (interactable && IsActiveAndEnabled()) onClick.Raise();
}

void Button::LoadFields(FieldReader& fields) { fields.Read("interactable", interactable); }

}  // namespace platform
