/*
 * Collects the graphics and the skeletons in two lists, merges them by one key and paints the
 * result from back to front. The key starts with the canvas's index in CanvasesInDrawOrder and
 * goes on with the object's place in the hierarchy. Both lists must already follow that key when
 * they are merged. Without an event system nothing is drawn.
 */
#include "render/InterfaceRenderer.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Engine.h"
#include "platform/HierarchyOrder.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace desktop {
namespace {

// One thing to draw and its place: the canvas's position in the draw order, then the sibling
// indices from the scene's root down.
struct Item {
    // Compared element by element: {0, 2} comes before its child {0, 2, 5}, that before the later
    // sibling {0, 3}, and {1, 0} on the next canvas after all three.
    std::vector<size_t> order;
    const platform::Canvas* canvas;
    // Exactly one of graphic and skeleton is set; the drawing loop tells the two kinds apart by
    // testing skeleton.
    const platform::Graphic* graphic = nullptr;
    const platform::SkeletonAnimation* skeleton = nullptr;
};

std::vector<size_t> Order(size_t canvasIndex, const platform::GameObject& object, platform::HierarchyOrder& hierarchy) {
    std::vector<size_t> order{canvasIndex};
    const std::vector<size_t> inScene = hierarchy.KeyOf(object);
    order.insert(order.end(), inScene.begin(), inScene.end());
    return order;
}

// Gives canvases.size() when the canvas is not in the list, which Draw uses as the sign to skip a
// skeleton.
size_t IndexOf(const std::vector<platform::Canvas*>& canvases, const platform::Canvas* canvas) {
    return size_t(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
}

}  // namespace

void InterfaceRenderer::Draw(const platform::Engine& engine, PaintContext& context) {
    const auto* events = engine.Module<platform::UiEventSystem>();
    if (!events) return;
    const std::vector<platform::Canvas*> canvases = events->CanvasesInDrawOrder();
    platform::HierarchyOrder hierarchy(engine);
    std::vector<Item> graphics, skeletons;
    for (const platform::Graphic* graphic : events->GraphicsInDrawOrder()) {
        const platform::Canvas* canvas = platform::Canvas::RootOf(graphic->gameObject());
        graphics.push_back({Order(IndexOf(canvases, canvas), graphic->gameObject(), hierarchy), canvas, graphic});
    }
    for (const platform::Component* found : skeletons_.Drawable(engine)) {
        const size_t i = IndexOf(canvases, platform::Canvas::RootOf(found->gameObject()));
        // A skeleton outside the canvases is world art, which SceneRenderer draws.
        if (i == canvases.size()) continue;
        skeletons.push_back({Order(i, found->gameObject(), hierarchy), canvases[i], nullptr,
                             static_cast<const platform::SkeletonAnimation*>(found)});
    }
    // Skeletons were enabled in any order; the merge below wants them in the drawing order.
    std::sort(skeletons.begin(), skeletons.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    // The graphics keep the event system's order; each skeleton goes in after what precedes it.
    std::vector<Item> items;
    // On equal keys std::merge takes from the first range first, so a skeleton on the same object
    // as a graphic is drawn over it.
    std::merge(graphics.begin(), graphics.end(), skeletons.begin(), skeletons.end(), std::back_inserter(items),
               [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items) {
        const CanvasView canvas(*item.canvas, context.frame);
        if (item.skeleton) {
            skeletons_.PaintOnCanvas(*item.skeleton, canvas, context);
            continue;
        }
        // Skeletons have already been handled above, so this clip applies to graphics alone. The
        // push and the pop hang on the same value to stay paired.
        const std::optional<platform::Rect> clip = item.graphic->ClipRect();
        if (clip) context.surface.PushClip(canvas.ToPixels(*clip));
        // A Text is a Graphic too, so it has to be picked out before the rest goes to the image
        // painter.
        if (const auto* text = dynamic_cast<const platform::Text*>(item.graphic)) {
            texts_.Paint(*text, canvas, context);
        } else {
            images_.Paint(*item.graphic, canvas, context);
        }
        if (clip) context.surface.PopClip();
    }
}

}  // namespace desktop
