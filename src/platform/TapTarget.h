#pragma once

namespace platform {

// Implemented by components that react to presses on their object's 2D collider (the one drawn
// on top under the pointer when the press began). Each call has a default that does nothing.
class TapTarget {
public:
    virtual ~TapTarget() = default;
    // The press began on the collider.
    virtual void OnColliderPress() {}
    // The press that began on the collider ended, wherever the pointer is now.
    virtual void OnColliderRelease() {}
    // A tap: the press began on the collider and was released over it without dragging.
    virtual void OnColliderTap() {}
};

}  // namespace platform
