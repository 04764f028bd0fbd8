#pragma once
#include <functional>

#include "platform/Math.h"
#include "core/links/FingerStyle.h"

namespace platform {
class Transform;
}

namespace Vexel {

// The pointing finger that follows a guest or a bubble and reports taps on itself, implemented
// by the follower component of the finger template.
class FingerMarker {
public:
    virtual ~FingerMarker() = default;
    virtual void Init(platform::Transform& follow, platform::Vec2 offset, FingerStyle style) = 0;
    virtual void SetPointerDownAction(std::function<void()> action) = 0;
};

}  // namespace Vexel
