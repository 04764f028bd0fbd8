#include "platform/ui/UiRaycaster.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/HierarchyOrder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRegistry.h"

namespace platform {
namespace {

// A screen point in the space of each node under one canvas, worked out from the canvas down
// once per node.
class LocalPoints {
public:
    LocalPoints(const Canvas& canvas, Vec2 screen) : canvas_(canvas.gameObject()), atCanvas_(canvas.ScreenToCanvasPoint(screen)) {}

    Vec3 At(const GameObject& node) {
        if (&node == &canvas_) return atCanvas_;
        if (auto it = points_.find(&node); it != points_.end()) return it->second;
        const Vec3 local = node.transform().ParentToLocal(At(*node.parent()));
        points_.emplace(&node, local);
        return local;
    }

private:
    const GameObject& canvas_;
    Vec3 atCanvas_;
    std::unordered_map<const GameObject*, Vec3> points_;
};

size_t IndexOf(const std::vector<Canvas*>& canvases, const Canvas* canvas) {
    return size_t(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
}

}  // namespace

Graphic* UiRaycaster::Raycast(const std::vector<Canvas*>& canvases, const UiRegistry& registry, HierarchyOrder& hierarchy,
                              Vec2 screenPoint) {
    const std::vector<Graphic*> drawn = DrawOrder(canvases, registry, hierarchy);
    std::unordered_map<const Canvas*, LocalPoints> points;
    for (size_t i = drawn.size(); i-- > 0;) {
        Graphic& graphic = *drawn[i];
        const Canvas* canvas = Canvas::RootOf(graphic.gameObject());
        auto [it, added] = points.try_emplace(canvas, *canvas, screenPoint);
        if (graphic.RaycastLocal(it->second.At(graphic.gameObject()).xy(), screenPoint)) return &graphic;
    }
    return nullptr;
}

std::vector<Graphic*> UiRaycaster::DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry,
                                             HierarchyOrder& hierarchy) {
    struct Entry {
        size_t canvas;
        std::vector<size_t> sceneOrder;
        Graphic* graphic;
    };
    std::vector<Entry> entries;
    for (const auto& [object, graphic] : registry.graphics()) {
        if (!graphic->IsAlive() || !object->activeInHierarchy()) continue;
        const size_t canvas = IndexOf(canvases, Canvas::RootOf(*object));
        if (canvas < canvases.size()) entries.push_back({canvas, hierarchy.KeyOf(*object), graphic});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.canvas, a.sceneOrder) < std::tie(b.canvas, b.sceneOrder);
    });
    std::vector<Graphic*> drawn;
    for (const Entry& entry : entries) drawn.push_back(entry.graphic);
    return drawn;
}

}  // namespace platform
