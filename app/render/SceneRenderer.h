#pragma once
#include <memory>
#include <vector>

#include "AppOptions.h"
#include "render/DrawSurface.h"
#include "render/FontLibrary.h"
#include "render/Painter.h"
#include "render/TextureLibrary.h"
#include "render/WorldGridPainter.h"

struct SDL_Renderer;

namespace platform {
class Engine;
class GameObject;
}

namespace desktop {

// Draws one frame of the game: the world backdrop, then every active object in tree order
// (parents before children, siblings in order), each through every kind of drawing.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    void Draw(const platform::Engine& engine, WindowSize pixels);

private:
    void Walk(const platform::GameObject& object, PaintContext& context);

    FontLibrary fonts_;
    TextureLibrary textures_;
    DrawSurface surface_;
    WorldGridPainter backdrop_;
    std::vector<std::unique_ptr<Painter>> painters_;
};

}  // namespace desktop
