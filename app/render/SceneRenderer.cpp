#include "render/SceneRenderer.h"

#include "platform/Engine.h"
#include "render/ButtonPainter.h"
#include "render/SkeletonPainter.h"
#include "render/SliderPainter.h"
#include "render/TextPainter.h"

namespace desktop {
namespace {
constexpr platform::Color Background{0.20f, 0.16f, 0.22f, 1};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : fonts_(renderer, FontLibrary::DefaultFont), textures_(renderer), surface_(renderer, fonts_) {
    painters_.push_back(std::make_unique<SkeletonPainter>());
    painters_.push_back(std::make_unique<ButtonPainter>());
    painters_.push_back(std::make_unique<SliderPainter>());
    painters_.push_back(std::make_unique<TextPainter>());
}

void SceneRenderer::Draw(const platform::Engine& engine, WindowSize pixels) {
    WorldView world(pixels, {0, 0}, WorldView::DefaultSize);
    CanvasView canvas(pixels);
    PaintContext context{surface_, textures_, world, canvas};
    surface_.Clear(Background);
    backdrop_.Paint(context);
    for (const auto& root : engine.Roots()) Walk(*root, context);
    fonts_.EndFrame();
}

void SceneRenderer::Walk(const platform::GameObject& object, PaintContext& context) {
    if (!object.IsAlive() || !object.activeSelf()) return;
    for (auto& painter : painters_) painter->Paint(object, context);
    for (const auto& child : object.children()) Walk(*child, context);
}

}  // namespace desktop
