#pragma once

namespace platform {

// Implemented by components that react to a tap on their object's 2D collider: the press began
// on the collider and was released over it.
class TapTarget {
public:
    virtual ~TapTarget() = default;
    virtual void OnColliderTap() = 0;
};

}  // namespace platform
