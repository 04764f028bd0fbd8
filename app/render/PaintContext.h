#pragma once
#include "AppOptions.h"
#include "render/ArtLibrary.h"
#include "render/DrawSurface.h"
#include "render/LookNumbers.h"
#include "render/TapWatch.h"
#include "render/TextureLibrary.h"
#include "render/WorldView.h"

namespace desktop {

class FontLibrary;

// What was drawn over a run, for --stats.
struct DrawCounts {
    long placeholders = 0;
};

// What every kind of drawing has at hand during a frame.
struct PaintContext {
    DrawSurface& surface;
    TextureLibrary& textures;
    FontLibrary& fonts;
    const WorldView& world;
    WindowSize frame;
    const ArtLibrary& art;
    LookNumbers& looks;
    const TapWatch& taps;
    DrawCounts& counts;
    double time = 0;  // the game's, for motions
};

}  // namespace desktop
