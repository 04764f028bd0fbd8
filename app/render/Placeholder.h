#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "render/DrawSurface.h"

namespace desktop {

// Art the package does not ship: drawn in the asset's own colour (from its path), tinted like the
// art would be, by brightness alone when it wears the grey material.
platform::Color PlaceholderFill(std::string_view path, platform::Color tint, bool grey = false);

// A box in `fill` with a darker rim and the asset's short name written on it.
void DrawPlaceholder(DrawSurface& surface, const PixelRect& box, platform::Color fill, const std::string& name,
                     float rotationDegrees = 0);

// The asset's short name written across the box, clear of a rim, dark, as opaque as the art.
void DrawPlaceholderName(DrawSurface& surface, const PixelRect& box, const std::string& name, float alpha);

}  // namespace desktop
