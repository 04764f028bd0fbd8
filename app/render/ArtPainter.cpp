/*
 * Turns an art-table picture into textured quads, one per layer in table order, so later layers
 * cover earlier ones. The emoji files come from the art library and their textures from the paint
 * context's cache. PlainImage is the shortcut for callers that need a single texture for their own
 * mesh.
 */
#include "render/ArtPainter.h"

#include <algorithm>
#include <vector>

#include "render/ArtLibrary.h"
#include "render/GreyMaterial.h"

namespace desktop {
namespace {

// Emoji are drawn from a square picture of this many pixels: sharp up to about a guest's height.
constexpr int EmojiPixels = 160;
constexpr float WholeEmoji[4] = {0, 0, 1, 1};

SDL_Texture* EmojiImage(const platform::ArtLayer& layer, const ArtLook& look, PaintContext& context) {
    auto file = context.art.EmojiFile(layer.EmojiFor(look.look));
    return file ? context.textures.File(*file, look.grey || layer.grey, EmojiPixels) : nullptr;
}

}  // namespace

bool ArtPainter::Paint(const platform::ArtPicture& picture, std::string_view path, const PixelRect& box,
                       const ArtLook& look, PaintContext& context) {
    // All images are gathered before the first is drawn, so a missing one cannot leave half a
    // picture under the placeholder.
    std::vector<SDL_Texture*> images;
    for (const platform::ArtLayer& layer : picture.layers) {
        images.push_back(EmojiImage(layer, look, context));
        if (!images.back()) return false;
    }
    // The box already includes the stretch, so it is divided out to find the square and multiplied
    // back when drawing. A 100 by 90 box with stretch (1, 0.9) gives a side of 100 and draws 100
    // by 90.
    const float side = std::min(box.width / look.stretch.x, box.height / look.stretch.y);
    const float turn = look.mirrored ? -1.0f : 1.0f;
    for (size_t i = 0; i < images.size(); ++i) {
        const platform::ArtLayer& layer = picture.layers[i];
        const platform::Vec2 center{box.Center().x + turn * layer.offset.x * box.width,
                                    box.Center().y - layer.offset.y * box.height};
        // A flipped layer in a mirrored picture turns twice and so is drawn unflipped.
        const bool flipped = layer.flip != look.mirrored;
        // A negative width makes the image read from right to left: a crop from 0.25 of width 0.5
        // starts at 0.75 and runs back to 0.25.
        const PixelRect source = flipped ? PixelRect{layer.crop[0] + layer.crop[2], layer.crop[1], -layer.crop[2], layer.crop[3]}
                                         : PixelRect{layer.crop[0], layer.crop[1], layer.crop[2], layer.crop[3]};
        const platform::Color tint = look.tint * layer.TintFor(path);
        // The tint loses its colour along with the image, or it would colour the grey picture
        // again.
        context.surface.Image(images[i], PixelRect::Centered(center, side * layer.scale.x * look.stretch.x, side * layer.scale.y * look.stretch.y),
                              look.grey || layer.grey ? Desaturate(tint) : tint, look.rotationDegrees, source);
    }
    return true;
}

SDL_Texture* ArtPainter::PlainImage(const platform::ArtPicture& picture, const ArtLook& look, PaintContext& context) {
    if (picture.layers.size() != 1) return nullptr;
    const platform::ArtLayer& layer = picture.layers[0];
    const bool plain = !layer.flip && !layer.grey && layer.scale == platform::Vec2{1, 1} && layer.offset == platform::Vec2{0, 0} &&
                       std::equal(std::begin(layer.crop), std::end(layer.crop), std::begin(WholeEmoji));
    return plain ? EmojiImage(layer, look, context) : nullptr;
}

}  // namespace desktop
