/*
 * Draws a placeholder of fixed size, centred by the canvas view's Box, for an object with a Button
 * component, and nothing for other objects. A button that is not interactable gets a half-bright
 * tint.
 */
#include "render/ButtonPainter.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "render/Placeholder.h"

namespace desktop {
namespace {
constexpr platform::Vec2 BoxSize{360, 120};
}

void ButtonPainter::Paint(const platform::GameObject& object, PaintContext& context) {
    const auto* button = object.GetComponent<platform::Button>();
    if (!button) return;
    const platform::Color tint = button->interactable ? platform::Color::White() : platform::Color{0.5f, 0.5f, 0.5f, 1};
    DrawPlaceholder(context.surface, context.canvas.Box(object.transform().position().xy(), BoxSize), object.Path(),
                    object.name(), tint);
}

}  // namespace desktop
