/*
 * Turns anchors, pivot, size delta and anchored position into a stored size and local position.
 * Setters skip equal values, then recompute this rectangle and, where its size or origin may have
 * changed, those below, parents first because a child's size depends on its parent's. anchored_
 * and placedLocal_ form a pair: whatever the local position has drifted from placedLocal_ is a
 * direct write not yet folded into anchored_. Screen conversions go through the root canvas.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/ExactCast.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.TransformAs<RectTransform>()) return *rect;
    object.SetTransform(std::make_unique<RectTransform>(object));
    auto& rect = *object.TransformAs<RectTransform>();
    // Child rectangles had no parent rectangle to measure against until now, so they are placed
    // again too.
    rect.Place();
    rect.PlaceChildren();
    return rect;
}

RectTransform* RectTransform::parentRect() const {
    return ExactOrCast<RectTransform>(parent());
}

void RectTransform::Resize(const RectTransform* parent) {
    ++changes_;
    const Vec2 parentSize = parent ? parent->size_ : Vec2{};
    // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180. Equal anchors, or no
    // parent rectangle, leave the delta alone as the size.
    size_ = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

// The point, in the parent's space, from which the anchored position is measured. For a parent 200
// wide with a centred pivot, anchors 0.5 and 1 and an own pivot of 0.5 give the fraction 0.75, so
// x is -100 + 150 = 50.
Vec2 RectTransform::AnchorReference(const RectTransform* p) const {
    if (!p) return {};
    const Rect r = p->rect();
    const Vec2 fraction{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return r.min() + Mul(r.size(), fraction);
}

// If 10 was placed at local 50 and the position was then moved to 57, this reports 17.
Vec2 RectTransform::anchoredPosition() const { return anchored_ + (localPosition.xy() - placedLocal_); }

void RectTransform::Place() {
    ++changes_;
    const RectTransform* p = parentRect();
    Resize(p);
    // Must precede the writes below, which would otherwise erase a direct move. Resize counts a
    // change as well, so one call moves the counter by two; only a difference between readings has
    // meaning.
    anchored_ = anchoredPosition();
    const Vec2 local = AnchorReference(p) + anchored_;
    localPosition.x = local.x;
    localPosition.y = local.y;
    placedLocal_ = local;
}

void RectTransform::PlaceChildren() {
    for (size_t i = 0; i < childCount(); ++i) {
        // A plain transform ends the descent: rectangles under it have no parent rectangle and do
        // not depend on this one.
        if (auto* child = ExactOrCast<RectTransform>(GetChild(i))) {
            child->Place();
            child->PlaceChildren();
        }
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
    PlaceChildren();
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot_) return;
    pivot_ = value;
    Place();
    PlaceChildren();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    // Resizing is enough here, as neither the reference point nor the pivot's place depends on the
    // size delta.
    Resize(parentRect());
    PlaceChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (value == anchoredPosition()) return;
    // Discards any pending direct move; otherwise Place would add it to the new value. Children
    // need no update, their positions being relative to this pivot.
    placedLocal_ = localPosition.xy();
    anchored_ = value;
    Place();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 offset = value - offsetMin();
    // Keeps the upper-right corner still. With delta 100, pivot 0.5 and anchored 0, moving the
    // minimum from -50 to -30 gives delta 80 and anchored 10, so the maximum stays at 10 + 40 =
    // 50.
    const Vec2 position = anchoredPosition() + Mul(offset, Vec2{1, 1} - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 offset = value - offsetMax();
    // Here the pivot itself is the share of the move, which holds the lower-left corner still.
    const Vec2 position = anchoredPosition() + Mul(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    const Vec2 parentSize = parentRect() ? parentRect()->size_ : Vec2{};
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Solves the formula in Resize for the delta: length 150 in a parent 200 wide with anchors
        // 0 and 0.5 needs 150 - 100 = 50.
        delta.x = length - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = length - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.max().y}), TransformPoint({r.max().x, r.max().y}),
            TransformPoint({r.max().x, r.y})};
}

Canvas* RectTransform::canvas() const { return Canvas::RootOf(gameObject()); }

std::optional<Vec2> RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint) const {
    const Canvas* c = canvas();
    if (!c) return std::nullopt;
    return InverseTransformPoint(c->ScreenToWorldPoint(screenPoint)).xy();
}

std::optional<Vec3> RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint) const {
    auto local = ScreenPointToLocalPoint(screenPoint);
    if (!local) return std::nullopt;
    return TransformPoint(Vec3(*local));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    auto local = ScreenPointToLocalPoint(screenPoint);
    return local && rect().Contains(*local);
}

std::optional<Rect> RectTransform::ScreenRect() const {
    const Canvas* c = canvas();
    if (!c) return std::nullopt;
    Vec2 lo{}, hi{};
    bool first = true;
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 p = c->WorldToScreenPoint(corner);
        // The first corner seeds both bounds, so the screen origin is not drawn in. A rotated
        // rectangle yields the box around it.
        lo = first ? p : Vec2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = first ? p : Vec2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
        first = false;
    }
    return Rect::FromMinMax(lo, hi);
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    if (worldPositionStays) {
        const RectTransform* p = parentRect();
        Resize(p);
        // The reverse of Place: the local position is kept and the anchored one derived from it.
        // In the other case the anchored position is kept and the local one follows.
        anchored_ = localPosition.xy() - AnchorReference(p);
        placedLocal_ = localPosition.xy();
    } else {
        Place();
    }
    PlaceChildren();
}

void RectTransform::LoadFields(FieldReader& fields) {
    Vec2 min = anchorMin_, max = anchorMax_, pivot = pivot_, delta = sizeDelta_, position = anchoredPosition();
    fields.Read("anchorMin", min);
    fields.Read("anchorMax", max);
    fields.Read("pivot", pivot);
    fields.Read("sizeDelta", delta);
    fields.Read("anchoredPosition", position);
    SetAnchors(min, max);
    SetPivot(pivot);
    SetSizeDelta(delta);
    SetAnchoredPosition(position);
    Vec2 offset;
    // Applied last, so offsets override the size and position set above. Each setter holds the
    // opposite corner, so the second does not undo the first.
    if (fields.Read("offsetMin", offset)) SetOffsetMin(offset);
    if (fields.Read("offsetMax", offset)) SetOffsetMax(offset);
    std::vector<float> scale;
    if (fields.Read("scale", scale)) {
        if (scale.size() != 2 && scale.size() != 3) fields.Fail("scale", "expected [x, y] or [x, y, z]");
        localScale = {scale[0], scale[1], scale.size() == 3 ? scale[2] : 1.0f};
    }
    fields.Read("rotation", localRotation);
    // Setters return early on unchanged values, so a node loaded with its defaults is placed in
    // its parent only by this call.
    Place();
}

}  // namespace platform
