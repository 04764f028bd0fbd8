#pragma once
#include "render/WorldPainter.h"

namespace desktop {

// A skeleton as its stand-in draws it: a placeholder of the skeleton's drawn size named after
// the skeleton, with the animation playing on its first track written beneath.
class SkeletonPainter : public WorldPainter {
public:
    const platform::Component* Find(const platform::GameObject& object) const override;
    void Paint(const platform::Component& component, PaintContext& context) override;
};

}  // namespace desktop
