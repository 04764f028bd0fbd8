/*
 * Builds an object's sort key by climbing to its root, with sibling indices cached on first use.
 */
#include "platform/HierarchyOrder.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

std::vector<size_t> HierarchyOrder::KeyOf(const GameObject& object) {
    std::vector<size_t> key;
    for (const GameObject* o = &object; o; o = o->parent()) key.push_back(SiblingIndexOf(*o));
    // The climb yields the root last; with it first, a parent's key is a prefix of its children's.
    std::reverse(key.begin(), key.end());
    return key;
}

size_t HierarchyOrder::SiblingIndexOf(const GameObject& object) {
    if (auto it = index_.find(&object); it != index_.end()) return it->second;
    const auto& siblings = object.parent() ? object.parent()->children() : engine_.Roots();
    // One miss indexes the whole sibling list, so later siblings need only a lookup.
    for (size_t i = 0; i < siblings.size(); ++i) index_.emplace(siblings[i].get(), i);
    return index_.at(&object);
}

}  // namespace platform
