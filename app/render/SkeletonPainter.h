#pragma once
#include "render/CanvasView.h"
#include "render/WorldPainter.h"

namespace platform {
class SkeletonAnimation;
}

namespace desktop {

// A skeleton as its stand-in draws it: the art table's picture for its skin and the animation
// playing on its first track, moving as that animation's motion says, facing the way the
// skeleton is turned, squashed a little when tapped; without art, a placeholder of the skeleton's
// drawn size named after the skeleton with the animation written beneath. By brightness alone in
// the grey material. In the salon it stands at its world place; in the interface it is placed with
// its node, a world unit of its size being `Image::PixelsPerUnit` canvas units.
class SkeletonPainter : public WorldPainter {
public:
    std::vector<const platform::Component*> Drawable(const platform::Engine& engine) const override;
    void Paint(const platform::Component& component, PaintContext& context) override;
    void PaintOnCanvas(const platform::SkeletonAnimation& animation, const CanvasView& canvas, PaintContext& context);

private:
    static void Draw(const platform::SkeletonAnimation& animation, const PixelRect& box, PaintContext& context);
    static bool DrawArt(const platform::SkeletonAnimation& animation, const PixelRect& box, PaintContext& context);
};

}  // namespace desktop
