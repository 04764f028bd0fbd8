/*
 * Converts points, rotation and scale between an object's own space and the world by walking up
 * the parent chain. The hierarchy itself belongs to the GameObject: parent, child and sibling
 * calls go through the owner, and only local values are stored here. World values are worked out
 * afresh on each call, so they follow a parent's changes at once. The world setters convert back
 * into the parent's space, and SetParent uses them to keep an object in place.
 */
#include "platform/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/FieldReader.h"
#include "platform/GameObject.h"

namespace platform {
namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

// Turns v about z and leaves z alone: (1, 0) by 90 degrees becomes about (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * DegToRad), s = std::sin(degrees * DegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }

size_t Transform::childCount() const { return owner_->children().size(); }

Transform* Transform::GetChild(size_t index) const {
    auto& children = owner_->children();
    return index < children.size() ? &children[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_->FindChild(path);
    return found ? &found->transform() : nullptr;
}

Vec3 Transform::LocalToParent(Vec3 local) const {
    // The order is scale, rotate, move, and ParentToLocal undoes it in reverse. With scale 2,
    // rotation 90 and position (5, 0), the local point (1, 0) becomes (2, 0), then (0, 2), then
    // (5, 2).
    Vec3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    return Rotate(p, localRotation) + localPosition;
}

Vec3 Transform::ParentToLocal(Vec3 inParent) const {
    Vec3 p = Rotate(inParent - localPosition, -localRotation);
    // A zero scale has no inverse, so that axis comes back as 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = LocalToParent(local);
    return parent() ? parent()->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return ParentToLocal(parent() ? parent()->InverseTransformPoint(world) : world);
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* p = parent()) {
        Vec3 inParent = p->InverseTransformPoint(world);
        localPosition = inParent;
    } else {
        localPosition = world;
    }
}

float Transform::rotation() const { return localRotation + (parent() ? parent()->rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent() ? parent()->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 parentScale = parent() ? parent()->lossyScale() : Vec3::One();
    return {localScale.x * parentScale.x, localScale.y * parentScale.y, localScale.z * parentScale.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // World values depend on the parent chain, so they must be read before the move.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == owner_->parent()) return;
    for (GameObject* a = target; a; a = a->parent()) {
        if (a == owner_) return;  // a node cannot become its own descendant
    }
    owner_->MoveTo(target);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 parentScale = parent() ? parent()->lossyScale() : Vec3::One();
        auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // Dividing by the new parent's scale keeps the world scale: 2 under a parent of 4 gives a
        // local 0.5.
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
    OnParentChanged(worldPositionStays);
}

size_t Transform::GetSiblingIndex() const {
    const auto& siblings = owner_->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == owner_) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index) { owner_->MoveInSiblings(index); }

void Transform::SetAsLastSibling() { owner_->MoveInSiblings(owner_->Siblings().size() - 1); }

void Transform::LoadFields(FieldReader& fields) {
    fields.Read("position", localPosition);
    fields.Read("scale", localScale);
    fields.Read("rotation", localRotation);
}

}  // namespace platform
