#include "render/Placeholder.h"

#include <algorithm>

#include "platform/PlaceholderArt.h"

namespace desktop {

void DrawPlaceholder(DrawSurface& surface, const PixelRect& box, std::string_view path, const std::string& name,
                     platform::Color tint, float rotationDegrees) {
    const platform::Color base = platform::PlaceholderColor(path);
    const platform::Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
    const platform::Color rim{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, tint.a};
    const float border = std::clamp(std::min(box.width, box.height) * 0.06f, 1.0f, 4.0f);
    surface.Fill(box, rim, rotationDegrees);
    surface.Fill({box.x + border, box.y + border, box.width - 2 * border, box.height - 2 * border}, fill,
                 rotationDegrees);
    const float textSize = std::min(box.height * 0.4f, 28.0f);
    if (textSize < 6) return;
    TextStyle style;
    style.pixelSize = textSize;
    style.color = {0.1f, 0.1f, 0.1f, tint.a};
    style.shrinkToFit = true;
    surface.Text(name, {box.x + 2 * border, box.y, box.width - 4 * border, box.height}, style);
}

}  // namespace desktop
