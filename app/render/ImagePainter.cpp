/*
 * Draws a graphic's mesh with the first picture it can find: the sprite's own texture, then a
 * plain image from the art table. Other art is painted by ArtPainter in place of the mesh, and a
 * sprite left with nothing gets the placeholder colour and name. The branch taken settles the tint
 * before the vertices are coloured, so the colouring loop serves textures, placeholders and bare
 * rectangles alike.
 */
#include "render/ImagePainter.h"

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"
#include "render/ArtPainter.h"
#include "render/GraphicLook.h"
#include "render/Placeholder.h"

namespace desktop {

void ImagePainter::Paint(const platform::Graphic& graphic, const CanvasView& canvas, PaintContext& context) {
    platform::VertexHelper mesh;
    graphic.BuildMesh(mesh);
    const platform::RectTransform* rect = graphic.rectTransform();
    // Leaving here also keeps a graphic with nothing to show out of the placeholder count.
    if (mesh.currentIndexCount() == 0 || !rect) return;
    const auto* image = dynamic_cast<const platform::Image*>(&graphic);
    const platform::Sprite* sprite = image && image->sprite ? image->sprite.get() : nullptr;
    GraphicLook look = GraphicLook::Of(graphic);
    SDL_Texture* texture = sprite ? context.textures.Image(*sprite, look.grey) : nullptr;
    const platform::ArtPicture* art = sprite && !texture ? context.art.Picture(sprite->path) : nullptr;
    if (art) {
        const ArtLook artLook{look.tint, 0, {1, 1}, false, 0, look.grey};
        texture = ArtPainter::PlainImage(*art, artLook, context);
        if (texture) {
            // A plain image still goes through the mesh, so fill amount and mesh effects hold; the
            // tint of its layer has to be multiplied in here.
            look.tint = look.tint * art->layers[0].TintFor(sprite->path);
        } else if (ArtPainter::Paint(*art, sprite->path, canvas.Box(*rect), artLook, context)) {
            return;
        }
    }
    const bool placeholder = sprite && !texture;
    if (placeholder) {
        // Grey is not passed on, because look applies it to each vertex below.
        look.tint = PlaceholderFill(sprite->path, look.tint);
        ++context.counts.placeholders;
    }
    std::vector<MeshVertex> vertices;
    std::vector<platform::Vec2> corners;
    for (const platform::UiVertex& vertex : mesh.vertices()) {
        const platform::Vec2 pixel = canvas.ToPixels(graphic.transform(), vertex.position.xy());
        // Mesh images start at the bottom, frame images at the top.
        vertices.push_back({pixel, look(vertex.color.ToColor()), {vertex.uv.x, 1 - vertex.uv.y}});
        corners.push_back(pixel);
    }
    context.surface.Mesh(texture, vertices, mesh.indices());
    if (!placeholder) return;
    // The name stays within the part drawn, so a half-filled bar shows half its name.
    context.surface.PushClip(PixelRect::Around(corners));
    // The alpha is the graphic's times the tint's: 0.5 and 0.8 write the name at 0.4.
    DrawPlaceholderName(context.surface, canvas.Box(*rect), sprite->name, look(graphic.color()).a);
    context.surface.PopClip();
}

}  // namespace desktop
