#pragma once
#include "render/PaintContext.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace desktop {

// One kind of drawing in the salon's world (sprites, skeletons). The renderer gathers what every
// kind finds on the active objects and draws it all in the engine's draw order, the one taps use.
class WorldPainter {
public:
    virtual ~WorldPainter() = default;
    // The component of this kind on the object that has something to draw, or none.
    virtual const platform::Component* Find(const platform::GameObject& object) const = 0;
    virtual void Paint(const platform::Component& component, PaintContext& context) = 0;
};

}  // namespace desktop
