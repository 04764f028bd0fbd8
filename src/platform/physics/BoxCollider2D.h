#pragma once
#include <array>

#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle of `size` centred on `offset` in the object's space (scene field "size").
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    // Corners in the object's space: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> LocalCorners() const;
    Shape2D WorldShape() const override;
    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
