#pragma once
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

    // Whether this mask, active and enabled, covers a world point.
    bool Covers(Vec2 world) const;
    static bool AnyCovers(const Engine& engine, Vec2 world);

    void LoadFields(FieldReader& fields) override;
};

}  // namespace platform
