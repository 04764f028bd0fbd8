#pragma once
#include "render/PaintContext.h"

namespace desktop {

// The world's backdrop: a faint grid of one world unit, so the camera's position and size show
// even where the scene has nothing to draw.
class WorldGridPainter {
public:
    void Paint(PaintContext& context) const;
};

}  // namespace desktop
