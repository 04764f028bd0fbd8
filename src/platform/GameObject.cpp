/*
 * Keeps the scene tree consistent as objects are activated, moved, reordered and given components.
 * An object is owned by its parent's child list or, without a parent, by the engine's root list,
 * and Siblings picks between the two. Changes of activity first update the cached flags down the
 * tree and only then reach the engine as one notification for the top object.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(std::make_unique<Transform>(*this)) {}

GameObject::~GameObject() {
    // Children go first so that none outlives its parent's transform.
    children_.clear();
    // Cleared by hand to fix the order: as the last declared member, the components would
    // otherwise be destroyed before the children.
    components_.clear();
}

void GameObject::SetTransform(std::unique_ptr<Transform> transform) {
    transform->localPosition = transform_->localPosition;
    transform->localScale = transform_->localScale;
    transform->localRotation = transform_->localRotation;
    transform_ = std::move(transform);
    engine_->SceneChanged();
}

void GameObject::RefreshActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // the descendants follow this one alone
    // Must be set before the loops, because the children work out their own activity from this
    // flag.
    activeInHierarchy_ = active;
    engine_->SceneChanged();
    for (auto& c : components_) engine_->RefreshRunnable(*c);
    for (auto& child : children_) child->RefreshActivity();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActivity();
    // Under an inactive parent only the object's own flag changes, so nothing is reported.
    if (before != activeInHierarchy_ && IsAlive()) engine_->OnActivityChanged(*this, activeInHierarchy_);
}

// Takes the first live child matching each segment and never backtracks, so a later sibling of the
// same name is not tried. Inactive children count, and an empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) {
    GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        GameObject* next = nullptr;
        for (auto& child : current->children_) {
            if (child->IsAlive() && child->name_ == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    engine_->OnComponentAttached(ref);
}

void GameObject::SendMessage(std::string_view name, const std::any& argument) {
    // Handlers may add components; walk by index over the ones present now.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (components_[i]->IsAlive()) components_[i]->ReceiveMessage(name, argument);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : engine_->roots_;
}

void GameObject::MoveTo(GameObject* newParent) {
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object. The
    // object must already be in the list.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    const bool wasActive = activeInHierarchy_;
    parent_ = newParent;
    // Siblings now answers for the new parent, so the object lands last in the new list.
    Siblings().push_back(std::move(self));
    engine_->SceneChanged();
    RefreshActivity();
    const bool nowActive = activeInHierarchy_;
    if (wasActive != nowActive && IsAlive()) engine_->OnActivityChanged(*this, nowActive);
}

void GameObject::MoveInSiblings(size_t index) {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    // The index counts positions after the removal: moving A to 2 in A B C D gives B C A D. Larger
    // values mean the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
    engine_->SceneChanged();
}

}  // namespace platform
