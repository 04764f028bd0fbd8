#pragma once
#include <string_view>

#include "platform/Math.h"

namespace platform {

class FieldReader;
class GameObject;

// Position, scale and rotation about z of one object relative to its parent. Scene objects use
// it as is; interface nodes use the RectTransform subclass.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    // Descendant at a slash-separated relative path ("Slider/MultilingualTxt"); itself for "".
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 localPosition{};
    Vec3 localScale = Vec3::One();
    float localRotation = 0;  // degrees about z

    Vec3 position() const { return TransformPoint({}); }
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // One step of the chain: a point of this object's space in its parent's space and back.
    Vec3 LocalToParent(Vec3 local) const;
    Vec3 ParentToLocal(Vec3 inParent) const;

    // Reads "position", "scale" and "rotation" from scene data; subclasses add their own fields.
    virtual void LoadFields(FieldReader& fields);
    // Called when the transform gets a new parent, so subclasses can recompute placement.
    virtual void OnParentChanged(bool worldPositionStays) {}

private:
    GameObject* owner_;
};

}  // namespace platform
