#include "platform/ui/UiRaycaster.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRegistry.h"

namespace platform {
namespace {

// Children from the top down, then the node itself; `local` is the point in the node's space.
Graphic* HitBelow(const GameObject& node, Vec3 local, Vec2 screen, const UiRegistry& registry) {
    const auto& children = node.children();
    for (size_t i = children.size(); i-- > 0;) {
        const GameObject& child = *children[i];
        if (!child.IsAlive() || !child.activeSelf()) continue;
        if (Graphic* hit = HitBelow(child, child.transform().ParentToLocal(local), screen, registry)) return hit;
    }
    Graphic* graphic = registry.GraphicOn(node);
    return graphic && graphic->RaycastLocal(local.xy(), screen) ? graphic : nullptr;
}

void CollectDrawn(const GameObject& node, const UiRegistry& registry, std::vector<Graphic*>& out) {
    Graphic* graphic = registry.GraphicOn(node);
    if (graphic && graphic->IsAlive()) out.push_back(graphic);
    for (auto& child : node.children()) {
        if (child->IsAlive() && child->activeSelf()) CollectDrawn(*child, registry, out);
    }
}

}  // namespace

Graphic* UiRaycaster::Raycast(const std::vector<Canvas*>& canvases, const UiRegistry& registry, Vec2 screenPoint) {
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas& canvas = *canvases[i];
        const Vec3 local(canvas.ScreenToCanvasPoint(screenPoint));
        if (Graphic* hit = HitBelow(canvas.gameObject(), local, screenPoint, registry)) return hit;
    }
    return nullptr;
}

std::vector<Graphic*> UiRaycaster::DrawOrder(const std::vector<Canvas*>& canvases, const UiRegistry& registry) {
    std::vector<Graphic*> drawn;
    for (const Canvas* canvas : canvases) CollectDrawn(canvas->gameObject(), registry, drawn);
    return drawn;
}

}  // namespace platform
