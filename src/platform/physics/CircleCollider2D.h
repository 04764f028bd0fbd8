#pragma once
#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `radius` around `offset` (scene field "radius"); the object's scale widens it by
// its larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override;
    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
