#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "render/DrawSurface.h"

namespace desktop {

// Art the package does not ship: a box in the asset's own colour (from its path), tinted like
// the art would be, with the asset's short name written on it.
void DrawPlaceholder(DrawSurface& surface, const PixelRect& box, std::string_view path, const std::string& name,
                     platform::Color tint, float rotationDegrees = 0);

}  // namespace desktop
