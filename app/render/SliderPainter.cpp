/*
 * Draws an object's slider as a dark bar of fixed size, filled from the left by its value and
 * outlined last; objects without a slider draw nothing.
 */
#include "render/SliderPainter.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"

namespace desktop {
namespace {
constexpr platform::Vec2 BarSize{720, 56};
}

void SliderPainter::Paint(const platform::GameObject& object, PaintContext& context) {
    const auto* slider = object.GetComponent<platform::Slider>();
    if (!slider) return;
    const float range = slider->maxValue - slider->minValue;
    // A value of 50 between 0 and 200 fills 0.25 of the bar. An empty or reversed range shows an
    // empty bar instead of dividing by zero.
    const float filled = range > 0 ? std::clamp((slider->value() - slider->minValue) / range, 0.0f, 1.0f) : 0.0f;
    PixelRect bar = context.canvas.Box(object.transform().position().xy(), BarSize);
    context.surface.Fill(bar, {0.16f, 0.12f, 0.18f, 1});
    // For a bar 50 pixels high this is 6, and the outline is half as thick.
    const float inset = std::max(2.0f, bar.height * 0.12f);
    PixelRect inner{bar.x + inset, bar.y + inset, bar.width - 2 * inset, bar.height - 2 * inset};
    context.surface.Fill({inner.x, inner.y, inner.width * filled, inner.height}, {0.96f, 0.55f, 0.70f, 1});
    context.surface.Outline(bar, {0.98f, 0.85f, 0.90f, 1}, std::max(1.0f, inset / 2));
}

}  // namespace desktop
