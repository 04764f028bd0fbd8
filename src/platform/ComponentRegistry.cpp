/*
 * Keeps two name-keyed maps of factories, one for components and one for transforms, which differ
 * in how they treat a repeated name.
 */
#include "platform/ComponentRegistry.h"

#include <stdexcept>

namespace platform {

void ComponentRegistry::Register(std::string typeName, ComponentFactory factory) {
    // emplace leaves an existing factory in place, and the throw reports the clash.
    if (!factories_.emplace(typeName, std::move(factory)).second) {
        throw std::logic_error("component type registered twice: " + typeName);
    }
}

const ComponentRegistry::ComponentFactory* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : &it->second;
}

void ComponentRegistry::RegisterTransformKind(std::string key, TransformFactory factory) {
    // A repeated key replaces the earlier factory.
    transformKinds_[std::move(key)] = std::move(factory);
}

}  // namespace platform
