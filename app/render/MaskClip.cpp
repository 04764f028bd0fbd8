#include "render/MaskClip.h"

#include "platform/Engine.h"
#include "platform/render/SpriteMask.h"

namespace desktop {

std::optional<PixelRect> MaskClip(const platform::Engine& engine, const WorldView& view) {
    for (const platform::SpriteMask* mask : engine.FindObjectsOfType<platform::SpriteMask>()) {
        if (!mask->IsActiveAndEnabled()) continue;
        const platform::Vec2 half = (mask->size ? *mask->size : mask->sprite ? mask->sprite->size : platform::Vec2{}) / 2;
        auto pixel = [&](platform::Vec2 corner) { return view.ToPixels(mask->transform().TransformPoint(corner).xy()); };
        const platform::Vec2 corners[4] = {pixel({-half.x, half.y}), pixel(half), pixel({half.x, -half.y}), pixel(half * -1)};
        return PixelRect::Around(corners);
    }
    return std::nullopt;
}

}  // namespace desktop
