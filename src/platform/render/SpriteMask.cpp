/*
 * Computes a mask's world rectangle and answers which points the enabled masks cover. Enabling and
 * disabling keep the shared list that AnyCovers and First search.
 */
#include "platform/render/SpriteMask.h"

#include <algorithm>

#include "platform/EnabledComponents.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/HierarchyOrder.h"
#include "platform/physics/Shape2D.h"

namespace platform {

std::array<Vec2, 4> SpriteMask::WorldCorners() const {
    // An explicit size wins over the sprite's own. Halved, it gives corners on both sides of the
    // object's origin.
    const Vec2 half = (size ? *size : sprite ? sprite->size : Vec2{}) / 2;
    auto world = [this](Vec2 corner) { return transform().TransformPoint(corner).xy(); };
    return {world({-half.x, half.y}), world(half), world({half.x, -half.y}), world({-half.x, -half.y})};
}

bool SpriteMask::Covers(Vec2 world) const {
    if (!IsAlive() || !IsActiveAndEnabled()) return false;
    const std::array<Vec2, 4> corners = WorldCorners();
    // Testing the transformed corners as a polygon keeps the answer right for a rotated mask.
    return Shape2D::Polygon({corners.begin(), corners.end()}).Contains(world);
}

bool SpriteMask::AnyCovers(const Engine& engine, Vec2 world) {
    const std::vector<SpriteMask*> masks = EnabledComponents<SpriteMask>::Of(engine);
    return std::any_of(masks.begin(), masks.end(), [world](const SpriteMask* mask) { return mask->Covers(world); });
}

// Keeps the mask with the smallest hierarchy key, because the list of enabled masks is not relied
// on to be in scene order.
const SpriteMask* SpriteMask::First(const Engine& engine) {
    HierarchyOrder order(engine);
    const SpriteMask* first = nullptr;
    std::vector<size_t> firstKey;
    for (const SpriteMask* mask : EnabledComponents<SpriteMask>::Of(engine)) {
        std::vector<size_t> key = order.KeyOf(mask->gameObject());
        if (!first || key < firstKey) {
            first = mask;
            firstKey = std::move(key);
        }
    }
    return first;
}

void SpriteMask::LoadFields(FieldReader& fields) {
    fields.ReadSprite("sprite", sprite);
    // Read into a local first, so that size stays unset without the field and the sprite's own
    // size applies.
    Vec2 drawn;
    if (fields.Read("size", drawn)) size = drawn;
}

void SpriteMask::OnEnable() { EnabledComponents<SpriteMask>::Add(*this); }

void SpriteMask::OnDisable() { EnabledComponents<SpriteMask>::Remove(*this); }

}  // namespace platform
