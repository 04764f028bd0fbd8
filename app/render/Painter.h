#pragma once
#include "render/CanvasView.h"
#include "render/DrawSurface.h"
#include "render/TextureLibrary.h"
#include "render/WorldView.h"

namespace platform {
class GameObject;
}

namespace desktop {

// What every kind of drawing has at hand during a frame.
struct PaintContext {
    DrawSurface& surface;
    TextureLibrary& textures;
    const WorldView& world;
    const CanvasView& canvas;
};

// One kind of drawing (sliders, texts, sprites, ...): draws what it shows of an active object,
// and nothing for objects without its component.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void Paint(const platform::GameObject& object, PaintContext& context) = 0;
};

}  // namespace desktop
