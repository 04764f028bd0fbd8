#pragma once

namespace platform {

class Collider2D;

// Implemented by components that react to trigger contacts of their object's 2D colliders.
// `other` is the collider met; on exit it may be one being destroyed (still readable).
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace platform
