#pragma once
#include <functional>

#include "core/links/LinkSlot.h"

namespace platform {
class Transform;
}

namespace Vexel {

// What the salon asks of the pan-and-zoom camera. Until it installs itself the view never moves.
class CameraLink : public LinkSlot<CameraLink> {
public:
    virtual ~CameraLink() = default;
    // The view was dragged by the press now ending, so it is no tap.
    virtual bool IsCameraMoved() const { return false; }
    // Pans the view onto the target and then runs `onArrived` (none: nothing); until the camera
    // exists the view stays where it is and nothing runs.
    virtual void FocuseTransform(const platform::Transform& target, std::function<void()> onArrived) {}
};

}  // namespace Vexel
