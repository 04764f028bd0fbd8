#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/GameObject.h"

namespace platform {

// Maps the type names used in scene and template data to component factories, and transform
// kind keys ("rect") to transform factories.
class ComponentRegistry {
public:
    using ComponentFactory = std::function<Component&(GameObject&)>;
    using TransformFactory = std::function<std::unique_ptr<Transform>(GameObject&)>;

    void Register(std::string typeName, ComponentFactory factory);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [](GameObject& object) -> Component& { return object.AddComponent<T>(); });
    }
    const ComponentFactory* Find(std::string_view typeName) const;
    bool Has(std::string_view typeName) const { return Find(typeName) != nullptr; }

    void RegisterTransformKind(std::string key, TransformFactory factory);
    const std::map<std::string, TransformFactory, std::less<>>& TransformKinds() const { return transformKinds_; }

private:
    std::map<std::string, ComponentFactory, std::less<>> factories_;
    std::map<std::string, TransformFactory, std::less<>> transformKinds_;
};

}  // namespace platform
