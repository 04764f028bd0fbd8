#pragma once
#include <vector>

#include "platform/GameObject.h"

namespace platform {

// The live, enabled components of an active object that implement the handler interface H.
template <class H>
std::vector<Component*> HandlersOf(const GameObject& object) {
    std::vector<Component*> found;
    if (!object.IsAlive() || !object.activeInHierarchy()) return found;
    for (auto& component : object.components()) {
        if (component->IsAlive() && component->enabled() && dynamic_cast<H*>(component.get())) {
            found.push_back(component.get());
        }
    }
    return found;
}

// The first object from `from` upwards with a handler for H, or none.
template <class H>
GameObject* FindHandlerObject(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (!HandlersOf<H>(*o).empty()) return o;
    }
    return nullptr;
}

}  // namespace platform
