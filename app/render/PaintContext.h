#pragma once
#include "AppOptions.h"
#include "render/DrawSurface.h"
#include "render/TextureLibrary.h"
#include "render/WorldView.h"

namespace desktop {

class FontLibrary;

// What every kind of drawing has at hand during a frame.
struct PaintContext {
    DrawSurface& surface;
    TextureLibrary& textures;
    FontLibrary& fonts;
    const WorldView& world;
    WindowSize frame;
};

}  // namespace desktop
