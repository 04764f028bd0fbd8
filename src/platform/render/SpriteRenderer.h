#pragma once
#include <memory>
#include <optional>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/Renderer.h"

namespace platform {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

// A sprite drawn at the object's transform, centred. Without a sprite nothing is drawn.
// Scene fields: "sprite" (resource path), "color", "size" [w, h], "flipX",
// "maskInteraction" ("None" or "VisibleInsideMask"), and the Renderer's.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    std::optional<Vec2> size;  // drawn size in object units; none draws the sprite's own size
    bool flipX = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Vec2 DrawnSize() const;
    // The drawn size scaled by the object's world scale.
    Vec2 WorldSize() const;
    // Whether the sprite mask setting lets this renderer show at a world point.
    bool VisibleAt(Vec2 world) const;

    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
