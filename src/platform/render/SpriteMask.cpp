#include "platform/render/SpriteMask.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/physics/Shape2D.h"

namespace platform {

bool SpriteMask::Covers(Vec2 world) const {
    if (!IsAlive() || !IsActiveAndEnabled()) return false;
    const Vec2 half = (size ? *size : sprite ? sprite->size : Vec2{}) / 2;
    std::vector<Vec2> corners;
    for (Vec2 c : {Vec2{-half.x, half.y}, half, Vec2{half.x, -half.y}, Vec2{-half.x, -half.y}}) {
        corners.push_back(transform().TransformPoint(c).xy());
    }
    return Shape2D::Polygon(std::move(corners)).Contains(world);
}

bool SpriteMask::AnyCovers(const Engine& engine, Vec2 world) {
    for (SpriteMask* mask : engine.FindObjectsOfType<SpriteMask>()) {
        if (mask->Covers(world)) return true;
    }
    return false;
}

void SpriteMask::LoadFields(FieldReader& fields) {
    fields.ReadSprite("sprite", sprite);
    Vec2 drawn;
    if (fields.Read("size", drawn)) size = drawn;
}

}  // namespace platform
