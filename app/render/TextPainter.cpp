#include "render/TextPainter.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace desktop {
namespace {
constexpr platform::Vec2 BoxSize{900, 80};
constexpr float FontSize = 44;
}

void TextPainter::Paint(const platform::GameObject& object, PaintContext& context) {
    const auto* text = object.GetComponent<platform::Text>();
    if (!text) return;
    TextStyle style;
    style.pixelSize = FontSize * context.canvas.Scale();
    style.outline = TextOutline{{0.2f, 0.1f, 0.2f, 1}, std::max(1, int(3 * context.canvas.Scale() + 0.5f))};
    context.surface.Text(text->text, context.canvas.Box(object.transform().position().xy(), BoxSize), style);
}

}  // namespace desktop
