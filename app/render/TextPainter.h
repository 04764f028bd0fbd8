#pragma once
#include "render/Painter.h"

namespace desktop {

// An interface text, outlined so it reads on any background.
class TextPainter : public Painter {
public:
    void Paint(const platform::GameObject& object, PaintContext& context) override;
};

}  // namespace desktop
