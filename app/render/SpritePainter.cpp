/*
 * Gathers the enabled sprite renderers that hold a sprite, then draws them one at a time from an
 * image file, else an art picture, else a placeholder. Paint relies on Drawable's filter, since it
 * casts without a check and dereferences the sprite. A mask clip is pushed before the drawing and
 * popped after it, so it covers this sprite alone.
 */
#include "render/SpritePainter.h"

#include "platform/EnabledComponents.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "render/ArtPainter.h"
#include "render/MaskClip.h"
#include "render/Placeholder.h"

namespace desktop {

std::vector<const platform::Component*> SpritePainter::Drawable(const platform::Engine& engine) const {
    std::vector<const platform::Component*> drawable;
    for (const platform::Renderer* renderer : platform::EnabledComponents<platform::Renderer>::Of(engine)) {
        const auto* sprite = dynamic_cast<const platform::SpriteRenderer*>(renderer);
        if (sprite && sprite->sprite) drawable.push_back(sprite);
    }
    return drawable;
}

void SpritePainter::Paint(const platform::Component& component, PaintContext& context) {
    const auto& renderer = static_cast<const platform::SpriteRenderer&>(component);
    std::optional<PixelRect> clip;
    if (renderer.maskInteraction == platform::SpriteMaskInteraction::VisibleInsideMask) {
        clip = MaskClip(renderer.engine(), context.world);
        // Leaving before the push keeps the clip stack balanced.
        if (!clip) return;
        context.surface.PushClip(*clip);
    }
    const platform::Transform& transform = renderer.transform();
    const PixelRect box = context.world.Box(transform.position().xy(), renderer.WorldSize());
    // A flip and a negative scale cancel out: flipX at scale -1 compares true with true and gives
    // an unmirrored picture.
    const bool mirrored = renderer.flipX != (transform.lossyScale().x < 0);
    const platform::Sprite& sprite = *renderer.sprite;
    if (SDL_Texture* image = context.textures.Image(sprite)) {
        // In fractions of the image: starting at 1 with width -1 reads it from right to left.
        const PixelRect source = mirrored ? PixelRect{1, 0, -1, 1} : PixelRect{0, 0, 1, 1};
        context.surface.Image(image, box, renderer.color, transform.rotation(), source);
    } else if (const platform::ArtPicture* art = context.art.Picture(sprite.path);
               !art || !ArtPainter::Paint(*art, sprite.path, box, {renderer.color, transform.rotation(), {1, 1}, mirrored},
                                          context)) {
        DrawPlaceholder(context.surface, box, PlaceholderFill(sprite.path, renderer.color), sprite.name, transform.rotation());
        ++context.counts.placeholders;
    }
    if (clip) context.surface.PopClip();
}

}  // namespace desktop
