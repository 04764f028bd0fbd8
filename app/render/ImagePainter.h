#pragma once
#include "render/CanvasView.h"
#include "render/PaintContext.h"

namespace platform {
class Graphic;
}

namespace desktop {

// An interface graphic drawn from its mesh (images, and any graphic that is not a text): the part
// its fill amount leaves, its mesh effects, its colour and alpha, the sprite's image or, without
// a file, the sprite's placeholder colour and name; a plain rectangle of its colour without a
// sprite. The grey material draws it by brightness alone.
class ImagePainter {
public:
    void Paint(const platform::Graphic& graphic, const CanvasView& canvas, PaintContext& context);
};

}  // namespace desktop
