#pragma once
#include <array>
#include <memory>
#include <optional>

#include "platform/Math.h"
#include "platform/Component.h"
#include "platform/Resources.h"

namespace platform {

class Engine;

// An area, the rectangle of its sprite centred on the object, outside which renderers set to
// "visible inside mask" do not show.
// Scene fields: "sprite", "size" [w, h] (drawn size in object units; the sprite's own by default).
class SpriteMask : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    std::optional<Vec2> size;

    // The corners of its area in the world: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> WorldCorners() const;
    // Whether this mask, active and enabled, covers a world point.
    bool Covers(Vec2 world) const;
    static bool AnyCovers(const Engine& engine, Vec2 world);
    // The active, enabled mask that comes first in the scene, or none.
    static const SpriteMask* First(const Engine& engine);

    void LoadFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
