/*
 * Lays the text out once and draws that layout several times: once for each enabled shadow, then
 * the text itself on top. The passes differ only in their offset and in how a piece's colour is
 * chosen, and each colour goes through the graphic's look before drawing.
 */
#include "render/TextPainter.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "render/GraphicLook.h"
#include "render/TextLayout.h"

namespace desktop {

void TextPainter::Paint(const platform::Text& text, const CanvasView& canvas, PaintContext& context) {
    const platform::RectTransform* rect = text.rectTransform();
    if (!rect) return;
    const platform::Transform& node = text.transform();
    const PixelRect box = canvas.Box(*rect);
    const TextLayout layout(context.fonts, text.Runs(), text.fontSize, canvas.PixelsPerUnit(node),
                            rect->rect().width);
    const platform::Vec2 align = platform::AlignmentFromTopLeft(text.alignment);
    const GraphicLook look = GraphicLook::Of(text);
    auto draw = [&](platform::Vec2 offset, auto colourOf) {
        // The alignment shares out the spare room: a 40 pixel layout in a 100 pixel box at 0.5
        // starts 30 pixels down. Text higher than its box gives a negative share and sticks out.
        float top = box.y + (box.height - layout.height()) * align.y + offset.y;
        for (const TextLine& line : layout.lines()) {
            const float left = box.x + (box.width - line.width) * align.x + offset.x;
            for (const TextPiece& piece : line.pieces) {
                const float width = float(piece.image.width), height = float(piece.image.height);
                // Pieces of one line share their lower edge, so smaller runs sit on the line.
                context.surface.Image(piece.image.texture, {left + piece.x, top + line.height - height, width, height},
                                      look(colourOf(piece.color)));
            }
            top += line.height;
        }
    };
    for (const platform::Shadow* shadow : text.gameObject().GetComponents<platform::Shadow>()) {
        if (!shadow->enabled()) continue;
        // Subtracting the converted origin cancels the node's own position and leaves just the
        // displacement in pixels.
        const platform::Vec2 offset = canvas.ToPixels(node, shadow->effectDistance) - canvas.ToPixels(node, {0, 0});
        draw(offset, [shadow](platform::Color run) {
            platform::Color colour = shadow->effectColor;
            // With this set, a shadow of alpha 0.5 under a run of alpha 0.5 is drawn at 0.25.
            if (shadow->useGraphicAlpha) colour.a *= run.a;
            return colour;
        });
    }
    draw({0, 0}, [](platform::Color run) { return run; });
}

}  // namespace desktop
