#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Canvas;
class Graphic;
class UiRegistry;

// Walks canvases in draw order: each canvas's tree depth first, a parent before its children
// and earlier siblings before later ones. The last one drawn is the top-most.
class UiRaycaster {
public:
    // The top-most graphic that catches a press at the screen point, or none. Canvases are
    // given in draw order.
    static Graphic* Raycast(const std::vector<Canvas*>& canvases, const UiRegistry& registry, Vec2 screenPoint);
    // Every active, enabled graphic in draw order.
    static std::vector<Graphic*> DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry);
};

}  // namespace platform
