#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/ExactCast.h"
#include "platform/Handle.h"
#include "platform/Transform.h"

namespace platform {

class Engine;

// A named node of the scene tree. Its children are ordered: sibling order is the drawing and hit
// order of the interface. It owns its components and its children.
class GameObject : public Trackable {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag;
    int layer = 0;

    Transform& transform() const { return *transform_; }
    template <class T>
    T* TransformAs() const { return ExactOrCast<T>(transform_.get()); }
    // Replaces the transform kind (scene loading makes interface nodes RectTransforms).
    void SetTransform(std::unique_ptr<Transform> transform);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(std::string_view path);
    // The slash path from the root of its tree ("Canvas/Window/Close").
    std::string Path() const;
    bool IsPersistent() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->frameCalls_ = Component::FrameCallsOf<T>();
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* typed = ExactOrCast<T>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* typed = ExactOrCast<T>(c.get())) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto& child : children_) {
            if (!child->IsAlive()) continue;
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void CollectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* c : GetComponents<T>()) out.push_back(c);
        for (auto& child : children_) {
            if (child->IsAlive()) child->CollectComponentsInChildren(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handler registered under `name` on every component of this object; no receiver needed.
    void SendMessage(std::string_view name, const std::any& argument = {});

    Handle<GameObject> handle() { return Handle<GameObject>(this); }

private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void MoveTo(GameObject* newParent);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void MoveInSiblings(size_t index);
    // Brings the kept activity of this object and its descendants up to date after its own flag
    // or its parent changed.
    void RefreshActivity();

    Engine* engine_;
    std::string name_;
    std::unique_ptr<Transform> transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // own flag and every ancestor's, kept instead of walked
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
