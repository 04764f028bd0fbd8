/*
 * Recognises the grey material by its name and reduces a colour to its brightness, keeping its
 * alpha.
 */
#include "render/GreyMaterial.h"

#include "platform/Resources.h"

namespace desktop {

bool IsGrey(const platform::Material* material) { return material && material->name == "Gray"; }

platform::Color Desaturate(platform::Color color) {
    // The weights add up to 1, so white stays white, while pure green becomes 0.587.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, color.a};
}

}  // namespace desktop
