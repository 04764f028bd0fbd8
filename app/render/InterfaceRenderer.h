#pragma once
#include "render/ImagePainter.h"
#include "render/PaintContext.h"
#include "render/SkeletonPainter.h"
#include "render/TextPainter.h"

namespace platform {
class Engine;
}

namespace desktop {

// Draws the interface over the world: every active graphic of every root canvas in the event
// system's draw order (canvas sorting order, then hierarchy order), and the skeletons inside the
// canvases where the hierarchy places them among the graphics. Each graphic is clipped to the
// rectangle its masks leave it (scroll views).
class InterfaceRenderer {
public:
    void Draw(const platform::Engine& engine, PaintContext& context);

private:
    ImagePainter images_;
    TextPainter texts_;
    SkeletonPainter skeletons_;
};

}  // namespace desktop
