#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;
class GameObject;

// Orders objects as the scene tree does (a parent before its children, earlier siblings first)
// from the objects themselves, without walking the tree: an object's place is its sibling
// indices from its root down. The indices of one parent's children are worked out once per
// instance, so keep one for a whole pass and drop it afterwards (the tree may change).
class HierarchyOrder {
public:
    explicit HierarchyOrder(const Engine& engine) : engine_(engine) {}

    std::vector<size_t> KeyOf(const GameObject& object);

private:
    size_t SiblingIndexOf(const GameObject& object);

    const Engine& engine_;
    std::unordered_map<const GameObject*, size_t> index_;
};

}  // namespace platform
