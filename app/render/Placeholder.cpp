#include "render/Placeholder.h"

#include <algorithm>

#include "platform/PlaceholderArt.h"
#include "render/GreyMaterial.h"

namespace desktop {
namespace {
// 6% of the shorter side, kept between 1 and 4 pixels: a 100 by 50 box gets 3.
float RimWidth(const PixelRect& box) { return std::clamp(std::min(box.width, box.height) * 0.06f, 1.0f, 4.0f); }
}  // namespace

platform::Color PlaceholderFill(std::string_view path, platform::Color tint, bool grey) {
    const platform::Color base = platform::PlaceholderColor(path);
    // Opacity comes from the tint alone; the alpha of the base colour is not used.
    const platform::Color fill{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
    return grey ? Desaturate(fill) : fill;
}

void DrawPlaceholder(DrawSurface& surface, const PixelRect& box, platform::Color fill, const std::string& name,
                     float rotationDegrees) {
    const platform::Color rim{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, fill.a};
    const float border = RimWidth(box);
    // The rim is the full box with a smaller one laid over it. Both share a centre, so the border
    // stays even when rotated.
    surface.Fill(box, rim, rotationDegrees);
    surface.Fill({box.x + border, box.y + border, box.width - 2 * border, box.height - 2 * border}, fill,
                 rotationDegrees);
    DrawPlaceholderName(surface, box, name, fill.a);
}

void DrawPlaceholderName(DrawSurface& surface, const PixelRect& box, const std::string& name, float alpha) {
    // A box 50 pixels high gets text of size 20; below size 6, as with a height of 14 (5.6), no
    // name is written.
    const float textSize = std::min(box.height * 0.4f, 28.0f);
    if (textSize < 6) return;
    // Clear of the rim on both sides.
    const float margin = 2 * RimWidth(box);
    surface.Text(name, {box.x + margin, box.y, box.width - 2 * margin, box.height}, {textSize, {0.1f, 0.1f, 0.1f, alpha}});
}

}  // namespace desktop
