#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/RaycastFilter.h"

namespace platform {
class Image;
}

namespace Vexel {

// The click filter of the tutorial mask: a press inside the target's rectangle passes through to
// what lies beneath; every other press is caught. With no target (or a hidden one) every press is caught.
class EventPenetrate : public platform::Component, public platform::RaycastFilter {
public:
    platform::Handle<platform::Image> target;

    bool IsRaycastLocationValid(platform::Vec2 screenPoint) const override;
    // Fields: "target" (an image's object path).
    void LoadFields(platform::FieldReader& fields) override;
};

}  // namespace Vexel
