/*
 * Draws a frame in fixed layers: background, backdrop, world art, interface. Draw bundles the
 * long-lived helpers and this frame's view into one PaintContext that the painters share.
 * DrawWorld puts the components of all world painters into one list before sorting, so sprites and
 * skeletons interleave by place rather than by kind.
 */
#include "render/SceneRenderer.h"

#include <algorithm>
#include <tuple>

#include "platform/Engine.h"
#include "platform/HierarchyOrder.h"
#include "platform/camera/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "render/SkeletonPainter.h"
#include "render/SpritePainter.h"

namespace desktop {
namespace {

constexpr platform::Color Background{0.20f, 0.16f, 0.22f, 1};

// Among equal places, the scene order, then the order of the painters.
struct WorldItem {
    platform::DrawOrder place;
    std::vector<size_t> sceneOrder;
    size_t painterIndex;
    WorldPainter* painter;
    const platform::Component* component;

    // Places are compared in both directions because neither being less means they are equal; the
    // scene order and then the painter index decide. std::sort needs this to stay a strict
    // ordering.
    bool operator<(const WorldItem& other) const {
        if (place < other.place) return true;
        if (other.place < place) return false;
        return std::tie(sceneOrder, painterIndex) < std::tie(other.sceneOrder, other.painterIndex);
    }
};

// Without a main camera the view is centred on the world's origin at the default size.
WorldView ViewOf(const platform::Camera* camera, WindowSize pixels) {
    if (!camera) return WorldView(pixels, {0, 0}, WorldView::DefaultSize);
    return WorldView(pixels, camera->transform().position().xy(), camera->orthographicSize());
}

}  // namespace

// surface_ is built with fonts_, so fonts_ has to stay declared before it in the class.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, ArtLibrary art)
    : fonts_(renderer, FontLibrary::DefaultFont), textures_(renderer), art_(std::move(art)), surface_(renderer, fonts_) {
    // The position in this list is the painterIndex used for ties: on one object with equal
    // places, the sprite is drawn before the skeleton.
    worldPainters_.push_back(std::make_unique<SpritePainter>());
    worldPainters_.push_back(std::make_unique<SkeletonPainter>());
}

void SceneRenderer::Draw(const platform::Engine& engine, WindowSize pixels) {
    const platform::Camera* camera = platform::Camera::Main(engine);
    WorldView world = ViewOf(camera, pixels);
    taps_.Update(engine, pixels);
    // The context refers to the members and to the local world, so it must not be kept beyond this
    // call.
    PaintContext context{surface_, textures_, fonts_, world, pixels, art_, looks_, taps_, counts_, engine.Time()};
    surface_.Clear(Background);
    backdrop_.Paint(context);
    DrawWorld(engine, camera, context);
    interface_.Draw(engine, context);
    // Comes after the last painter, since an image counts as used by having been rendered during
    // the frame.
    fonts_.EndFrame();
}

void SceneRenderer::DrawWorld(const platform::Engine& engine, const platform::Camera* camera, PaintContext& context) {
    platform::HierarchyOrder hierarchy(engine);
    std::vector<WorldItem> items;
    for (size_t i = 0; i < worldPainters_.size(); ++i) {
        for (const platform::Component* found : worldPainters_[i]->Drawable(engine)) {
            const platform::GameObject& object = found->gameObject();
            // The interface draws what lies in a canvas.
            if (platform::Canvas::RootOf(object)) continue;
            const auto* renderer = dynamic_cast<const platform::Renderer*>(found);
            // A Renderer is placed by the overload for renderers, any other component by its
            // object.
            items.push_back({renderer ? platform::DrawOrder::Of(*renderer, camera) : platform::DrawOrder::Of(object, camera),
                             hierarchy.KeyOf(object), i, worldPainters_[i].get(), found});
        }
    }
    std::sort(items.begin(), items.end());
    for (const WorldItem& item : items) item.painter->Paint(*item.component, context);
}

}  // namespace desktop
