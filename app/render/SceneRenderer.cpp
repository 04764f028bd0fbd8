#include "render/SceneRenderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "render/SkeletonPainter.h"
#include "render/SpritePainter.h"

namespace desktop {
namespace {

constexpr platform::Color Background{0.20f, 0.16f, 0.22f, 1};

struct WorldItem {
    platform::DrawOrder place;
    WorldPainter* painter;
    const platform::Component* component;
};

void Gather(const platform::GameObject& object, const platform::Camera* camera,
            const std::vector<std::unique_ptr<WorldPainter>>& painters, std::vector<WorldItem>& items) {
    // The interface draws what lies in a canvas.
    if (!object.IsAlive() || !object.activeSelf() || object.GetComponent<platform::Canvas>()) return;
    for (auto& painter : painters) {
        const platform::Component* found = painter->Find(object);
        if (!found) continue;
        const auto* renderer = dynamic_cast<const platform::Renderer*>(found);
        items.push_back({renderer ? platform::DrawOrder::Of(*renderer, camera) : platform::DrawOrder::Of(object, camera),
                         painter.get(), found});
    }
    for (const auto& child : object.children()) Gather(*child, camera, painters, items);
}

WorldView ViewOf(const platform::Camera* camera, WindowSize pixels) {
    if (!camera) return WorldView(pixels, {0, 0}, WorldView::DefaultSize);
    return WorldView(pixels, camera->transform().position().xy(), camera->orthographicSize());
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtLibrary art)
    : fonts_(renderer, FontLibrary::DefaultFont), textures_(renderer), art_(std::move(art)), surface_(renderer, fonts_) {
    worldPainters_.push_back(std::make_unique<SpritePainter>());
    worldPainters_.push_back(std::make_unique<SkeletonPainter>());
}

void SceneRenderer::Draw(const platform::Engine& engine, WindowSize pixels) {
    const platform::Camera* camera = platform::Camera::Main(engine);
    WorldView world = ViewOf(camera, pixels);
    taps_.Update(engine, pixels);
    PaintContext context{surface_, textures_, fonts_, world, pixels, art_, looks_, taps_, counts_, engine.Time()};
    surface_.Clear(Background);
    backdrop_.Paint(context);
    DrawWorld(engine, camera, context);
    interface_.Draw(engine, context);
    fonts_.EndFrame();
}

void SceneRenderer::DrawWorld(const platform::Engine& engine, const platform::Camera* camera, PaintContext& context) {
    std::vector<WorldItem> items;
    for (const auto& root : engine.Roots()) Gather(*root, camera, worldPainters_, items);
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.place < b.place; });
    for (const WorldItem& item : items) item.painter->Paint(*item.component, context);
}

}  // namespace desktop
