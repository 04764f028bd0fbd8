/*
 * Supplies what drawable interface nodes share: hit testing, clipping, mesh building and
 * registration. A press goes from Raycast, which maps the screen point into local space, to
 * RaycastLocal, which tests the rectangle and then the filters up the hierarchy. BuildMesh takes
 * the geometry from the virtual OnPopulateMesh and passes it through the object's mesh modifiers.
 * OnEnable and OnDisable keep the graphic's entry in the UiRegistry in step with its enabled
 * state.
 */
#include "platform/ui/Graphic.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"

namespace platform {

Color Graphic::DrawnColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return gameObject().TransformAs<RectTransform>(); }

bool Graphic::Raycast(Vec2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    if (!rect || !IsAlive() || !IsActiveAndEnabled()) return false;
    // The conversion may yield no point, which counts as a miss.
    auto local = rect->ScreenPointToLocalPoint(screenPoint);
    return local && RaycastLocal(*local, screenPoint);
}

bool Graphic::RaycastLocal(Vec2 localPoint, Vec2 screenPoint) const {
    if (!raycastTarget || !enabled() || !IsAlive()) return false;
    const RectTransform* rect = rectTransform();
    // The rectangle test comes first, so the walk up the ancestors runs only for points inside it.
    return rect && rect->rect().Contains(localPoint) && FiltersAccept(screenPoint);
}

bool Graphic::FiltersAccept(Vec2 screenPoint) const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (auto& component : o->components()) {
            auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            // One refusal anywhere up to the root rejects the point. Disabled or dead filters have
            // no say.
            if (filter && component->IsAlive() && component->enabled() && !filter->IsRaycastLocationValid(screenPoint)) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Rect> Graphic::ClipRect() const {
    std::optional<Rect> clip;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (auto* mask : o->GetComponents<RectMask>()) {
            if (!mask->enabled()) continue;
            auto area = mask->ScreenRect();
            // The first area found is taken as it is and later ones can only shrink it. A mask
            // without a screen rectangle does not clip.
            if (area) clip = clip ? clip->Intersection(*area) : *area;
        }
    }
    return clip;
}

void Graphic::BuildMesh(VertexHelper& mesh) const {
    // Clearing first lets a caller reuse one helper for many graphics without carrying over old
    // vertices.
    mesh.Clear();
    OnPopulateMesh(mesh);
    for (auto& component : gameObject().components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        // Modifiers run in component order, each on the result of the one before, so reordering
        // components can change the mesh.
        if (modifier && component->IsAlive() && component->enabled()) modifier->ModifyMesh(mesh);
    }
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect r = rect->rect();
    // Vertices carry the plain colour without the tint, which is multiplied in by DrawnColor only.
    const Color32 c = Color32::From(color_);
    // The corners go around the rectangle from its minimum corner, with texture coordinates from 0
    // to 1 along each side.
    mesh.AddQuad({UiVertex{{r.x, r.y}, c, {0, 0}}, UiVertex{{r.x, r.max().y}, c, {0, 1}},
                  UiVertex{{r.max().x, r.max().y}, c, {1, 1}}, UiVertex{{r.max().x, r.y}, c, {1, 0}}});
}

void Graphic::LoadFields(FieldReader& fields) {
    fields.Read("color", color_);
    fields.Read("raycastTarget", raycastTarget);
    fields.ReadMaterial("material", material_);
}

void Graphic::OnEnable() {
    if (auto* registry = UiRegistry::Of(engine())) registry->Add(*this);
}

void Graphic::OnDisable() {
    if (auto* registry = UiRegistry::Of(engine())) registry->Remove(*this);
}

}  // namespace platform
