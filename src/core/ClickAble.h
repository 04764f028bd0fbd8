#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/TapTarget.h"

namespace Vexel {

// Relays a tap on the object's 2D collider to the calls listed on the scene object: each sends a
// message by name (with an optional text) to a target object.
class ClickAble : public platform::Component, public platform::TapTarget {
public:
    struct Call {
        platform::Handle<platform::GameObject> target;
        std::string message;
        std::string argument;
    };
    std::vector<Call> clickEvent;

    void LoadFields(platform::FieldReader& fields) override;
    void OnColliderTap() override;
};

}  // namespace Vexel
