#pragma once
#include "platform/Math.h"

namespace platform {
class Graphic;
}

namespace desktop {

// How the colours of a graphic's mesh are drawn: times its tint (a selectable's state), and by
// brightness alone in the grey material.
struct GraphicLook {
    platform::Color tint = platform::Color::White();
    bool grey = false;

    static GraphicLook Of(const platform::Graphic& graphic);
    platform::Color operator()(platform::Color mesh) const;
};

}  // namespace desktop
