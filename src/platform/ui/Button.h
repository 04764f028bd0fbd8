#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace platform {

// An interface button: a click (press and release on it) raises onClick while interactable.
class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;

    void Click();
    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
