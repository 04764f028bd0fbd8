#include "platform/ui/LayoutGroup.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/UiFields.h"

namespace platform {

RectTransform* LayoutGroup::rectTransform() const { return gameObject().TransformAs<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (auto& child : gameObject().children()) {
        if (!child->IsAlive() || !child->activeSelf()) continue;
        if (auto* rect = child->TransformAs<RectTransform>()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::InnerSize(int axis) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 0;
    const Vec2 size = rect->size();
    return axis == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const Vec2 alignment = AlignmentFromTopLeft(childAlignment);
    const float surplus = InnerSize(axis) - required;
    return axis == 0 ? padding.left + surplus * alignment.x : padding.top + surplus * alignment.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    const Vec2 own = child.size();
    const float length = size.value_or(axis == 0 ? own.x : own.y);
    Vec2 min = child.anchorMin(), max = child.anchorMax(), delta = child.sizeDelta();
    if (axis == 0) {
        min.x = max.x = 0;
        delta.x = length;
    } else {
        min.y = max.y = 1;
        delta.y = length;
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    Vec2 anchored = child.anchoredPosition();
    if (axis == 0) {
        anchored.x = position + length * child.pivot().x;
    } else {
        anchored.y = -position - length * (1 - child.pivot().y);
    }
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::LoadFields(FieldReader& fields) {
    std::vector<float> pad;
    if (fields.Read("padding", pad)) {
        if (pad.size() != 4) fields.Fail("padding", "expected [left, right, top, bottom]");
        padding = {pad[0], pad[1], pad[2], pad[3]};
    }
    ReadEnum(fields, "childAlignment", childAlignment, TextAnchorNames);
}

void LayoutGroup::OnEnable() {
    if (auto* registry = UiRegistry::Of(engine())) registry->Add(*this);
}

void LayoutGroup::OnDisable() {
    if (auto* registry = UiRegistry::Of(engine())) registry->Remove(*this);
}

}  // namespace platform
