#pragma once
#include <memory>
#include <optional>

#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/ui/Rect.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

class RectTransform;

// Base of everything an interface draws (images, texts). It fills its object's rectangle, is drawn
// in hierarchy order and, as a raycast target, catches presses over it.
class Graphic : public Component {
public:
    // Catches presses (and so blocks what lies below it).
    bool raycastTarget = true;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // Set by a selectable's state transition; drawn colour = colour x tint.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    Color DrawnColor() const;
    // A material that replaces the default one (the grey one for locked icons), or none.
    const std::shared_ptr<const Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

    // None when its object is not an interface node.
    RectTransform* rectTransform() const;

    // Whether a press at this screen point lands on it: active and enabled, a raycast target,
    // inside its rectangle and accepted by every raycast filter on it and its ancestors.
    bool Raycast(Vec2 screenPoint) const;
    // The same test for a point already in its own space, on an object known to be active.
    bool RaycastLocal(Vec2 localPoint, Vec2 screenPoint) const;
    bool FiltersAccept(Vec2 screenPoint) const;
    // The screen rectangle that rectangular masks above it clip it to; none when unclipped.
    std::optional<Rect> ClipRect() const;

    // Its mesh in its own space, after every enabled mesh modifier on its object.
    void BuildMesh(VertexHelper& mesh) const;

    // Fields: "color", "raycastTarget", "material".
    void LoadFields(FieldReader& fields) override;
    // Register it for raycasts and drawing while enabled; subclasses overriding them call these.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The graphic's own geometry; the base fills its rectangle with its colour.
    virtual void OnPopulateMesh(VertexHelper& mesh) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<const Material> material_;
};

}  // namespace platform
