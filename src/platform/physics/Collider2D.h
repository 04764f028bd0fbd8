#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Shape2D.h"

namespace platform {

// Base of the 2D colliders: an outline placed by the object's transform, answering overlap
// queries and taps and, when either side is a trigger, making contacts. Scene fields:
// "offset" [x, y], "isTrigger", "enabled". A collider takes part while it is enabled and its
// object is active.
class Collider2D : public Component {
public:
    Vec2 offset;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The outline in world space.
    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 world) const { return WorldShape().Contains(world); }
    bool CompareTag(std::string_view tag) const;
    bool Simulated() const { return IsAlive() && Created() && IsActiveAndEnabled(); }

    void LoadFields(FieldReader& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    uint64_t serial_ = 0;  // creation order, given by the physics module
    bool isTrigger_ = false;
};

}  // namespace platform
