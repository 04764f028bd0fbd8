#pragma once
#include "render/WorldPainter.h"

namespace desktop {

// A sprite renderer: its image (or its art-table picture, or the placeholder of its sprite) at the object's place, size
// and turn, tinted by its colour, mirrored when flipped, inside its mask when it has one.
class SpritePainter : public WorldPainter {
public:
    std::vector<const platform::Component*> Drawable(const platform::Engine& engine) const override;
    void Paint(const platform::Component& component, PaintContext& context) override;
};

}  // namespace desktop
