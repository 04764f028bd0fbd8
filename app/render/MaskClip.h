#pragma once
#include <optional>

#include "render/PixelRect.h"
#include "render/WorldView.h"

namespace platform {
class Engine;
}

namespace desktop {

// Where art shown only inside a sprite mask may appear: the frame box around the first active
// mask; none when no mask is active, so such art is hidden.
std::optional<PixelRect> MaskClip(const platform::Engine& engine, const WorldView& view);

}  // namespace desktop
