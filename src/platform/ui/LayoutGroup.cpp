/*
 * Runs the layout pass shared by the concrete groups: collect the child rectangles, let the
 * subclass place them through StartOffset and SetChildAlongAxis, then record the change counters.
 * SetLayout skips the work once a pass has left every counter as it was. A pass that did move a
 * child is therefore followed by another on the next call, which confirms the result.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"
#include "platform/ui/UiFields.h"

namespace platform {

void LayoutGroup::SetLayout() {
    // Called unconditionally, because it also stores the settings; inside a short-circuited
    // condition it could be skipped and leave old ones for the next comparison.
    const bool sameSettings = KeepSettings();
    const bool sameOwnSettings = usedPadding_ == padding && usedAlignment_ == childAlignment;
    usedPadding_ = padding;
    usedAlignment_ = childAlignment;
    if (sameSettings && sameOwnSettings && Settled()) return;
    // Read before placing, so a scene change made during the pass leaves an outdated version
    // behind and the next call runs again.
    const uint64_t scene = engine().SceneVersion();
    CollectChildren();
    const RectTransform* rect = gameObject().TransformAs<RectTransform>();
    settled_ = false;
    if (!rect) return;
    size_ = rect->size();
    if (!children_.empty()) PlaceChildren(children_);
    Record(scene, *rect);
}

bool LayoutGroup::Settled() const {
    // The scene comes first: while it holds, the children kept from the last pass still exist.
    if (!settled_ || engine().SceneVersion() != scene_) return false;
    const RectTransform* rect = gameObject().TransformAs<RectTransform>();
    if (!rect || rect->Changes() != ownChanges_) return false;
    for (const Placed& child : placed_) {
        // The position needs its own comparison, since a direct write to it does not move the
        // counter.
        if (child.rect->Changes() != child.changes || child.rect->localPosition.xy() != child.position) return false;
    }
    return true;
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    placed_.clear();
    for (auto& child : gameObject().children()) {
        if (!child->IsAlive() || !child->activeSelf()) continue;
        if (auto* rect = child->TransformAs<RectTransform>()) {
            children_.push_back(rect);
            // The counter is taken before placement so that Record can tell whether the pass moved
            // the child; Record fills in the position.
            placed_.push_back({rect, rect->Changes(), {}});
        }
    }
}

void LayoutGroup::Record(uint64_t scene, const RectTransform& rect) {
    settled_ = true;
    for (Placed& child : placed_) {
        // The rectangle's setters ignore equal values, so placing a child where it already is
        // leaves its counter alone.
        if (child.rect->Changes() != child.changes) settled_ = false;
        child.changes = child.rect->Changes();
        child.position = child.rect->localPosition.xy();
    }
    scene_ = scene;
    ownChanges_ = rect.Changes();
}

float LayoutGroup::InnerSize(int axis) const {
    return axis == 0 ? size_.x - padding.left - padding.right : size_.y - padding.top - padding.bottom;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const Vec2 alignment = AlignmentFromTopLeft(childAlignment);
    const float surplus = InnerSize(axis) - required;
    return axis == 0 ? padding.left + surplus * alignment.x : padding.top + surplus * alignment.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size) {
    // Read before the anchors move: a child stretched over 200 units with no size delta would
    // measure 0 once pinned.
    const Vec2 own = child.size();
    const float length = size.value_or(axis == 0 ? own.x : own.y);
    Vec2 min = child.anchorMin(), max = child.anchorMax(), delta = child.sizeDelta();
    if (axis == 0) {
        min.x = max.x = 0;
        delta.x = length;
    } else {
        // Anchor 1 is the top edge, as y points up; distances measured down become negative below.
        min.y = max.y = 1;
        delta.y = length;
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    // The pivot is what gets positioned. At position 10 and length 40, a pivot x of 0.5 gives 30,
    // while a pivot y of 0.25 gives -10 - 30 = -40.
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
    // Without the field, the present padding stays.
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
