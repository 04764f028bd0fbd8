#include "platform/ui/UiRaycaster.h"

#include <optional>
#include <unordered_map>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRegistry.h"

namespace platform {
namespace {

// A screen point in the space of each node under one canvas, worked out from the canvas down
// once per node.
class LocalPoints {
public:
    LocalPoints(const Canvas& canvas, Vec2 screen) : canvas_(canvas), atCanvas_(canvas.ScreenToCanvasPoint(screen)) {}

    const Canvas& canvas() const { return canvas_; }

    Vec3 At(const GameObject& node) {
        if (&node == &canvas_.gameObject()) return atCanvas_;
        if (auto it = points_.find(&node); it != points_.end()) return it->second;
        const Vec3 local = node.transform().ParentToLocal(At(*node.parent()));
        points_.emplace(&node, local);
        return local;
    }

private:
    const Canvas& canvas_;
    Vec3 atCanvas_;
    std::unordered_map<const GameObject*, Vec3> points_;
};

// The live graphics of an active tree in draw order: depth first, a parent before its children.
void Collect(const GameObject& object, const Canvas& canvas, const UiRegistry& registry,
             std::vector<UiRaycaster::Drawn>& drawn) {
    if (!object.activeInHierarchy()) return;
    if (Graphic* graphic = registry.GraphicOn(object); graphic && graphic->IsAlive()) drawn.push_back({graphic, &canvas});
    for (const auto& child : object.children()) Collect(*child, canvas, registry, drawn);
}

}  // namespace

Graphic* UiRaycaster::Raycast(const std::vector<Drawn>& drawn, Vec2 screenPoint) {
    // Drawn in canvas order, so one canvas's graphics come together.
    std::optional<LocalPoints> points;
    for (size_t i = drawn.size(); i-- > 0;) {
        const auto [graphic, canvas] = drawn[i];
        if (!points || &points->canvas() != canvas) points.emplace(*canvas, screenPoint);
        if (graphic->RaycastLocal(points->At(graphic->gameObject()).xy(), screenPoint)) return graphic;
    }
    return nullptr;
}

std::vector<UiRaycaster::Drawn> UiRaycaster::DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry) {
    std::vector<Drawn> drawn;
    for (const Canvas* canvas : canvases) Collect(canvas->gameObject(), *canvas, registry, drawn);
    return drawn;
}

}  // namespace platform
