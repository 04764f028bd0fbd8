#pragma once
#include <algorithm>
#include <vector>

#include "platform/Component.h"

namespace platform {

class Engine;

// The components of one kind that are active and enabled, for passes that would otherwise
// search the scene for them every frame. A kind adds itself in OnEnable and leaves in OnDisable,
// which also runs when it is deactivated or destroyed.
template <class T>
class EnabledComponents {
public:
    static void Add(T& component) { items_.push_back(&component); }
    static void Remove(T& component) { std::erase(items_, &component); }
    // Those of one engine, in the order they were enabled; one destroyed this frame is left out.
    static std::vector<T*> Of(const Engine& engine) {
        std::vector<T*> found;
        for (T* item : items_) {
            if (&item->engine() == &engine && item->IsAlive()) found.push_back(item);
        }
        return found;
    }

private:
    static inline std::vector<T*> items_;
};

}  // namespace platform
