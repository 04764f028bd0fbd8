#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Canvas;
class Graphic;
class HierarchyOrder;
class UiRegistry;

// Orders the registered graphics as canvases draw them: canvas by canvas, each canvas's tree
// depth first, a parent before its children and earlier siblings before later ones. The last one
// drawn is the top-most.
class UiRaycaster {
public:
    // The top-most graphic that catches a press at the screen point, or none. Canvases are
    // given in draw order.
    static Graphic* Raycast(const std::vector<Canvas*>& canvases, const UiRegistry& registry, HierarchyOrder& hierarchy,
                            Vec2 screenPoint);
    // Every active, enabled graphic under one of the canvases, in draw order.
    static std::vector<Graphic*> DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry,
                                           HierarchyOrder& hierarchy);
};

}  // namespace platform
