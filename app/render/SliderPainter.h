#pragma once
#include "render/Painter.h"

namespace desktop {

// A slider as a bar filled to its value.
class SliderPainter : public Painter {
public:
    void Paint(const platform::GameObject& object, PaintContext& context) override;
};

}  // namespace desktop
