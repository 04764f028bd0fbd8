#pragma once
#include "render/CanvasView.h"
#include "render/PaintContext.h"

namespace platform {
class Text;
}

namespace desktop {

// An interface text in the game's font: its rich-text runs in their colours, sizes and styles,
// the block placed in its rectangle by its alignment, each shadow effect on it drawn first as a
// displaced copy in the effect's colour.
class TextPainter {
public:
    void Paint(const platform::Text& text, const CanvasView& canvas, PaintContext& context);
};

}  // namespace desktop
