#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Canvas;
class Graphic;
class UiRegistry;

// Orders the registered graphics as canvases draw them: canvas by canvas, each canvas's tree
// depth first, a parent before its children and earlier siblings before later ones. The last one
// drawn is the top-most.
class UiRaycaster {
public:
    // A graphic and the root canvas whose tree holds it.
    struct Drawn {
        Graphic* graphic;
        const Canvas* canvas;
    };

    // The top-most graphic of `drawn` (in draw order) that catches a press at the screen point,
    // or none.
    static Graphic* Raycast(const std::vector<Drawn>& drawn, Vec2 screenPoint);
    // Every active, enabled graphic under one of the root canvases, in draw order. Canvases are
    // given in draw order.
    static std::vector<Drawn> DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry);
};

}  // namespace platform
