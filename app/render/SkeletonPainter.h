#pragma once
#include "render/CanvasView.h"
#include "render/WorldPainter.h"

namespace platform {
class SkeletonAnimation;
}

namespace desktop {

// A skeleton as its stand-in draws it: a placeholder of the skeleton's drawn size named after
// the skeleton, with the animation playing on its first track written beneath, by brightness
// alone in the grey material. In the salon it stands at its world place; in the interface it is
// placed with its node, a world unit of its size being `Image::PixelsPerUnit` canvas units.
class SkeletonPainter : public WorldPainter {
public:
    const platform::Component* Find(const platform::GameObject& object) const override;
    void Paint(const platform::Component& component, PaintContext& context) override;
    void PaintOnCanvas(const platform::SkeletonAnimation& animation, const CanvasView& canvas, PaintContext& context);

private:
    static void Draw(const platform::SkeletonAnimation& animation, const PixelRect& box, DrawSurface& surface);
};

}  // namespace desktop
