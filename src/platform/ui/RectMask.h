#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/Rect.h"

namespace platform {

// Clips everything below its object to its rectangle, for drawing and for presses (the viewport
// of a scroll view).
class RectMask : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
    std::optional<Rect> ScreenRect() const;
};

}  // namespace platform
