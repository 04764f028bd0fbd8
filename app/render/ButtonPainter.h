#pragma once
#include "render/Painter.h"

namespace desktop {

// A button without art of its own: a placeholder box with the button's name.
class ButtonPainter : public Painter {
public:
    void Paint(const platform::GameObject& object, PaintContext& context) override;
};

}  // namespace desktop
