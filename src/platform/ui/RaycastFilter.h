#pragma once
#include "platform/Math.h"

namespace platform {

// Implemented by components that decide whether a press at a screen point is caught by the
// graphics of their object and of everything below it. A graphic is hit only where every filter
// on it and on its ancestors says yes (a mask with a hole, a clipping viewport).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace platform
