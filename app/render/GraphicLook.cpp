/*
 * Captures a graphic's tint and material once, then turns its mesh colours into drawn ones.
 */
#include "render/GraphicLook.h"

#include "platform/ui/Graphic.h"
#include "render/GreyMaterial.h"

namespace desktop {

GraphicLook GraphicLook::Of(const platform::Graphic& graphic) { return {graphic.tint(), IsGrey(graphic.material().get())}; }

platform::Color GraphicLook::operator()(platform::Color mesh) const {
    // The tint comes before the grey step, so it still changes the brightness; Desaturate leaves
    // the multiplied alpha alone.
    const platform::Color drawn{mesh.r * tint.r, mesh.g * tint.g, mesh.b * tint.b, mesh.a * tint.a};
    return grey ? Desaturate(drawn) : drawn;
}

}  // namespace desktop
