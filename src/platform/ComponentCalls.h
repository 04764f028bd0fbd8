#pragma once
#include <exception>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

// Calls `call` on every live, created component of `object` that implements `Interface`, enabled
// or not, in component order. A call that throws is reported to the engine and the others still run.
template <class Interface, class F>
void CallComponents(GameObject& object, const char* what, F&& call) {
    std::vector<Handle<Component>> snapshot;  // handlers may add or destroy components
    for (auto& c : object.components()) snapshot.emplace_back(c.get());
    for (auto& handle : snapshot) {
        Component* component = handle.Get();
        if (!component || !component->Created()) continue;
        auto* target = dynamic_cast<Interface*>(component);
        if (!target) continue;
        try {
            call(*target);
        } catch (const std::exception& error) {
            object.engine().ReportError(std::string(what) + " on '" + object.Path() + "'", error.what());
        }
    }
}

}  // namespace platform
