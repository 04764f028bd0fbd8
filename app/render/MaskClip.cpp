#include "render/MaskClip.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/SpriteMask.h"

namespace desktop {

std::optional<PixelRect> MaskClip(const platform::Engine& engine, const WorldView& view) {
    for (const platform::SpriteMask* mask : engine.FindObjectsOfType<platform::SpriteMask>()) {
        if (!mask->IsActiveAndEnabled()) continue;
        const platform::Vec2 half = (mask->size ? *mask->size : mask->sprite ? mask->sprite->size : platform::Vec2{}) / 2;
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (platform::Vec2 corner : {platform::Vec2{-half.x, half.y}, half, platform::Vec2{half.x, -half.y}, half * -1}) {
            platform::Vec2 pixel = view.ToPixels(mask->transform().TransformPoint(corner).xy());
            left = std::min(left, pixel.x), right = std::max(right, pixel.x);
            top = std::min(top, pixel.y), bottom = std::max(bottom, pixel.y);
        }
        return PixelRect{left, top, right - left, bottom - top};
    }
    return std::nullopt;
}

}  // namespace desktop
