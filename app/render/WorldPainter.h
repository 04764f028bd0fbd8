#pragma once
#include <vector>

#include "render/PaintContext.h"

namespace platform {
class Component;
class Engine;
}  // namespace platform

namespace desktop {

// One kind of drawing in the salon's world (sprites, skeletons). The renderer gathers what every
// kind has to draw and draws it all in the engine's draw order, the one taps use.
class WorldPainter {
public:
    virtual ~WorldPainter() = default;
    // The active, enabled components of this kind that have something to draw, canvases included.
    virtual std::vector<const platform::Component*> Drawable(const platform::Engine& engine) const = 0;
    virtual void Paint(const platform::Component& component, PaintContext& context) = 0;
};

}  // namespace desktop
