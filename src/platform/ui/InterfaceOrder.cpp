/*
 * Builds three sorted lists on demand and keeps them between calls. A getter compares its own
 * stamp with the present versions and sorting orders, and on a mismatch takes a new stamp and
 * rebuilds. The stamps are separate because refreshing one list says nothing about the others.
 * Callers get references to the members, so a later rebuild changes the contents under them.
 */
#include "platform/ui/InterfaceOrder.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/HierarchyOrder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiRegistry.h"

namespace platform {
namespace {

// Counts ancestors: a root has depth 0, its child 1.
size_t Depth(const GameObject& object) {
    size_t depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

}  // namespace

bool InterfaceOrder::Holds(const Stamp& stamp) const {
    if (!stamp.taken || stamp.scene != engine_.SceneVersion() || stamp.registry != registry_.Version()) return false;
    const std::vector<Canvas*>& canvases = registry_.canvases();
    // Sorting orders are plain fields, so they are compared by value instead of through a version.
    // Giving both ends makes lists of different lengths unequal.
    return std::equal(canvases.begin(), canvases.end(), stamp.sortingOrders.begin(), stamp.sortingOrders.end(),
                      [](const Canvas* canvas, int order) { return canvas->sortingOrder == order; });
}

void InterfaceOrder::Take(Stamp& stamp) const {
    stamp.taken = true;
    stamp.scene = engine_.SceneVersion();
    stamp.registry = registry_.Version();
    stamp.sortingOrders.clear();
    for (const Canvas* canvas : registry_.canvases()) stamp.sortingOrders.push_back(canvas->sortingOrder);
}

const std::vector<Canvas*>& InterfaceOrder::Canvases() {
    if (Holds(canvasesStamp_)) return canvases_;
    Take(canvasesStamp_);
    struct Entry {
        Canvas* canvas;
        std::vector<size_t> key;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : registry_.canvases()) {
        // Nested canvases are left out here, yet their sorting orders are in the stamp, so
        // changing one also causes a rebuild.
        if (canvas->IsAlive() && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) entries.push_back({canvas, {}});
    }
    // A lone canvas needs no place in the tree (working one out indexes every root's siblings).
    if (entries.size() > 1) {
        HierarchyOrder hierarchy(engine_);
        for (Entry& entry : entries) entry.key = hierarchy.KeyOf(entry.canvas->gameObject());
    }
    // Canvases with equal sorting orders fall back on their tree keys, compared element by
    // element: {0, 2} comes before {0, 2, 1}, and that before {1}.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    canvases_.clear();
    for (auto& entry : entries) canvases_.push_back(entry.canvas);
    return canvases_;
}

const std::vector<UiRaycaster::Drawn>& InterfaceOrder::Graphics() {
    if (Holds(graphicsStamp_)) return graphics_;
    Take(graphicsStamp_);
    // Canvases() checks its own stamp, so this reuses the canvas list when that is still current.
    graphics_ = UiRaycaster::DrawOrder(Canvases(), registry_);
    return graphics_;
}

const std::vector<LayoutGroup*>& InterfaceOrder::LayoutGroups() {
    if (Holds(groupsStamp_)) return groups_;
    Take(groupsStamp_);
    // Depths are worked out once per group, not in every comparison. The stable sort keeps
    // registry order among equals: depths 2, 0, 2 become 0, 2, 2 with the two deeper groups in
    // their former order.
    std::vector<std::pair<size_t, LayoutGroup*>> groups;
    for (LayoutGroup* group : registry_.layoutGroups()) {
        if (group->IsAlive() && group->IsActiveAndEnabled()) groups.emplace_back(Depth(group->gameObject()), group);
    }
    // Parents first: a group may size the children that are groups themselves.
    std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; });
    groups_.clear();
    for (auto& [depth, group] : groups) groups_.push_back(group);
    return groups_;
}

}  // namespace platform
