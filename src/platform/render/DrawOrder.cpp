/*
 * Computes where renderers and objects stand in the drawing order. Build makes a list of levels
 * from the outermost sorting group down to the object itself, operator< compares two such lists
 * level by level, and DrawList sorts the enabled renderers with it.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>

#include "platform/EnabledComponents.h"
#include "platform/Engine.h"
#include "platform/HierarchyOrder.h"
#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace platform {

DrawOrder DrawOrder::Build(const GameObject& object, const Renderer* own, const Camera* camera) {
    // Without a camera, depth is measured from z 0.
    const float cameraZ = camera ? camera->transform().position().z : 0.0f;
    auto depthOf = [cameraZ](const GameObject& o) { return o.transform().position().z - cameraZ; };
    DrawOrder place;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (SortingGroup* group : o->GetComponents<SortingGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            place.levels_.push_back({group->sortingLayer, group->sortingOrder, depthOf(*o)});
            // One group per object counts: the first that is active and enabled.
            break;
        }
    }
    // The walk up the parents collected the innermost group first, but comparison must start at
    // the outermost.
    std::reverse(place.levels_.begin(), place.levels_.end());
    place.levels_.push_back({own ? own->sortingLayer : 0, own ? own->sortingOrder : 0, depthOf(object)});
    return place;
}

DrawOrder DrawOrder::Of(const Renderer& renderer, const Camera* camera) {
    return Build(renderer.gameObject(), &renderer, camera);
}

DrawOrder DrawOrder::Of(const GameObject& object, const Camera* camera) {
    return Build(object, object.GetComponent<Renderer>(), camera);
}

std::vector<Renderer*> DrawOrder::DrawList(const Engine& engine, const Camera* camera) {
    struct Placed {
        DrawOrder place;
        std::vector<size_t> sceneOrder;
        Renderer* renderer;
    };
    HierarchyOrder hierarchy(engine);
    std::vector<Placed> placed;
    for (Renderer* r : EnabledComponents<Renderer>::Of(engine)) {
        placed.push_back({Of(*r, camera), hierarchy.KeyOf(r->gameObject()), r});
    }
    // Equal places fall back to the hierarchy key, since std::sort does not keep the order of
    // equal items.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.place < b.place) return true;
        return !(b.place < a.place) && a.sceneOrder < b.sceneOrder;
    });
    std::vector<Renderer*> list;
    for (const Placed& p : placed) list.push_back(p.renderer);
    return list;
}

bool DrawOrder::operator<(const DrawOrder& other) const {
    const size_t n = std::min(levels_.size(), other.levels_.size());
    for (size_t i = 0; i < n; ++i) {
        const Level& a = levels_[i];
        const Level& b = other.levels_[i];
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // The greater depth comes first, so depth 10 is drawn under depth 5.
        if (a.depth != b.depth) return a.depth > b.depth;
    }
    // When all shared levels are equal, the place with fewer levels is drawn first.
    return levels_.size() < other.levels_.size();
}

}  // namespace platform
