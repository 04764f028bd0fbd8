/*
 * Answers press tests and reports screen bounds from the object's rect transform; without one, it
 * blocks no press and has no screen rectangle.
 */
#include "platform/ui/RectMask.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    const auto* rect = gameObject().TransformAs<RectTransform>();
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

std::optional<Rect> RectMask::ScreenRect() const {
    const auto* rect = gameObject().TransformAs<RectTransform>();
    return rect ? rect->ScreenRect() : std::nullopt;
}

}  // namespace platform
