#include "platform/ui/UiRaycaster.h"

#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRegistry.h"

namespace platform {
namespace {

// A screen point in the space of each node under one canvas, worked out from the canvas down.
// The points of the last node's ancestors are kept: graphics come in tree order, so the next
// one shares most of them.
class LocalPoints {
public:
    LocalPoints(const Canvas& canvas, Vec2 screen) : canvas_(canvas) {
        chain_.push_back({&canvas.gameObject(), Vec3(canvas.ScreenToCanvasPoint(screen))});
    }

    const Canvas& canvas() const { return canvas_; }

    Vec3 At(const GameObject& node) {
        below_.clear();
        const GameObject* o = &node;
        size_t kept = Kept(*o);
        while (kept == 0) {
            below_.push_back(o);
            o = o->parent();
            kept = Kept(*o);
        }
        chain_.resize(kept);
        for (auto it = below_.rbegin(); it != below_.rend(); ++it) {
            chain_.push_back({*it, (*it)->transform().ParentToLocal(chain_.back().point)});
        }
        return chain_.back().point;
    }

private:
    struct Point {
        const GameObject* node;
        Vec3 point;
    };
    // The length of the chain up to `node`, or 0 when it is not on the chain.
    size_t Kept(const GameObject& node) const {
        for (size_t i = chain_.size(); i-- > 0;) {
            if (chain_[i].node == &node) return i + 1;
        }
        return 0;
    }

    const Canvas& canvas_;
    std::vector<Point> chain_;  // the canvas and the last node's ancestors, down to it
    std::vector<const GameObject*> below_;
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
