#pragma once
#include "render/Painter.h"

namespace desktop {

// A skeleton as its stand-in draws it: a placeholder of the skeleton's drawn size named after
// the skeleton, with the animation playing on its first track written beneath.
class SkeletonPainter : public Painter {
public:
    void Paint(const platform::GameObject& object, PaintContext& context) override;
};

}  // namespace desktop
