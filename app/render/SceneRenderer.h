#pragma once
#include <memory>
#include <vector>

#include "AppOptions.h"
#include "render/DrawSurface.h"
#include "render/FontLibrary.h"
#include "render/InterfaceRenderer.h"
#include "render/PaintContext.h"
#include "render/TextureLibrary.h"
#include "render/WorldGridPainter.h"
#include "render/WorldPainter.h"

struct SDL_Renderer;

namespace platform {
class Camera;
class Engine;
}

namespace desktop {

// Draws one frame of the game as the main camera sees it: the world backdrop, the world's art
// (everything outside the canvases) in the engine's draw order, then the interface above it.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer, ArtLibrary art = {});

    void Draw(const platform::Engine& engine, WindowSize pixels);
    const DrawCounts& Counts() const { return counts_; }
    // A cost comparison draws some frames without the art.
    void SetArtEnabled(bool enabled) { art_.SetEnabled(enabled); }

private:
    void DrawWorld(const platform::Engine& engine, const platform::Camera* camera, PaintContext& context);

    FontLibrary fonts_;
    TextureLibrary textures_;
    ArtLibrary art_;
    LookNumbers looks_;
    TapWatch taps_;
    DrawCounts counts_;
    DrawSurface surface_;
    WorldGridPainter backdrop_;
    std::vector<std::unique_ptr<WorldPainter>> worldPainters_;
    InterfaceRenderer interface_;
};

}  // namespace desktop
