#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// An interface button: a click (press and release on it) raises onClick while interactable.
// Subclasses may replace the press and release handling; the click stays the button's.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    // Raises onClick when interactable and active, as a click does.
    void Click();
    void OnPointerClick(PointerEventData& pointer) override;
};

}  // namespace platform
