#pragma once
#include "platform/Math.h"

namespace platform {
struct Material;
}

namespace desktop {

// The game's grey material ("Materials/Gray") marks locked and missing things: what wears it is
// drawn by brightness alone. Other materials draw like the default one.
bool IsGrey(const platform::Material* material);
platform::Color Desaturate(platform::Color color);

}  // namespace desktop
