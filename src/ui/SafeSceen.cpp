#include "ui/SafeSceen.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Vexel {

void SafeSceen::OnStart() {
    auto* rect = gameObject().TransformAs<platform::RectTransform>();
    if (!rect) return;
    // The safe area is in pixels, the rectangle in canvas units.
    const platform::Canvas* canvas = rect->canvas();
    const float scale = canvas && canvas->scale() > 0 ? canvas->scale() : 1;
    const float b = engine().device().safeArea.y / scale;
    rect->SetAnchoredPosition({0, -b / 2});
    rect->SetOffsetMin({rect->offsetMin().x, b / 2});
}

}  // namespace Vexel
