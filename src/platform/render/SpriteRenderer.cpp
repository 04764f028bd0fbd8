/*
 * Works out how large a sprite is drawn and whether it shows at a world point, and loads its
 * settings from scene fields.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/FieldReader.h"
#include "platform/Transform.h"
#include "platform/render/SpriteMask.h"

namespace platform {

Vec2 SpriteRenderer::DrawnSize() const {
    // An explicit size wins even when there is no sprite; with neither, the result is a zero
    // vector.
    if (size) return *size;
    return sprite ? sprite->size : Vec2{};
}

Vec2 SpriteRenderer::WorldSize() const {
    const Vec2 drawn = DrawnSize();
    const Vec3 scale = transform().lossyScale();
    // A negative scale mirrors without shrinking, so a width of 2 at scale -3 still measures 6.
    return {drawn.x * std::abs(scale.x), drawn.y * std::abs(scale.y)};
}

bool SpriteRenderer::VisibleAt(Vec2 world) const {
    return maskInteraction == SpriteMaskInteraction::None || SpriteMask::AnyCovers(engine(), world);
}

void SpriteRenderer::LoadFields(FieldReader& fields) {
    Renderer::LoadFields(fields);
    fields.ReadSprite("sprite", sprite);
    fields.Read("color", color);
    Vec2 drawn;
    // Assigned only after a successful read, so otherwise DrawnSize keeps following the sprite's
    // own size.
    if (fields.Read("size", drawn)) size = drawn;
    fields.Read("flipX", flipX);
    std::string mask;
    if (!fields.Read("maskInteraction", mask)) return;
    if (mask == "None") {
        maskInteraction = SpriteMaskInteraction::None;
    } else if (mask == "VisibleInsideMask") {
        maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    } else {
        fields.Fail("maskInteraction", "expected \"None\" or \"VisibleInsideMask\"");
    }
}

}  // namespace platform
