/*
 * Scrolls a content rectangle inside a view rectangle by drag, wheel, glide or normalized
 * position. Both rectangles are measured in the view's space, and ClampOffset turns their
 * difference into the correction that keeps the view covered. Input handlers move the content at
 * once and then apply that correction. OnLateUpdate measures the speed during a drag, and after
 * release uses it to glide. It also repeats the correction each frame without a drag, which
 * catches changes of layout.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, ScrollMovement> MovementNames[] = {
    {"Unrestricted", ScrollMovement::Unrestricted}, {"Clamped", ScrollMovement::Clamped}};

// Picks a component by index, 0 for x and 1 for y, so one loop body serves both directions; this
// overload can be assigned through.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::ContentRect() const { return content ? content->TransformAs<RectTransform>() : nullptr; }

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) return viewport->TransformAs<RectTransform>();
    return gameObject().TransformAs<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->rect() : Rect{};
}

// Takes the box around the content's four corners after moving them into the view's space, so a
// scaled or rotated content is measured as it appears there. Without a content or view rectangle
// the result is an empty Rect.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = ContentRect();
    const RectTransform* view = ViewRect();
    if (!c || !view) return {};
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vec3& corner : c->WorldCorners()) {
        const Vec2 p = view->InverseTransformPoint(corner).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // The box is padded to at least the view's size. With a view 300 high, a content 100 high
        // and a pivot y of 1, the excess of 200 all goes below, so clamping aligns the content's
        // top with the view's top; a pivot of 0.5 adds 100 on both sides.
        const float excess = Axis(viewBounds.size(), axis) - (Axis(hi, axis) - Axis(lo, axis));
        if (excess > 0) {
            Axis(lo, axis) -= excess * Axis(c->pivot(), axis);
            Axis(hi, axis) += excess * (1 - Axis(c->pivot(), axis));
        }
    }
    return Rect::FromMinMax(lo, hi);
}

Vec2 ScrollRect::ClampOffset() const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // With a view from 0 to 100, a content from 20 to 220 leaves a gap at the low end and
        // gives -20; one from -130 to 70 leaves a gap at the high end and gives 30. The padding in
        // ContentBounds keeps the content from falling short at both ends. The small tolerance
        // keeps rounding noise from causing moves and events.
        const float minOffset = Axis(view.min(), axis) - Axis(bounds.min(), axis);
        const float maxOffset = Axis(view.max(), axis) - Axis(bounds.max(), axis);
        if (minOffset < -0.001f) {
            Axis(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            Axis(offset, axis) = maxOffset;
        }
    }
    return offset;
}

// Moves the content along the allowed axes only, and raises the event only if the position really
// changes. A caller that moves and then corrects can therefore raise it twice.
void ScrollRect::MoveContentTo(Vec2 anchoredPosition) {
    RectTransform* c = ContentRect();
    if (!c) return;
    const Vec2 current = c->anchoredPosition();
    if (!horizontal) anchoredPosition.x = current.x;
    if (!vertical) anchoredPosition.y = current.y;
    if (anchoredPosition == current) return;
    c->SetAnchoredPosition(anchoredPosition);
    onValueChanged.Raise(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 100 and a content from -50 to 250, 200 units are hidden and 50 of
        // them lie before the view, which gives 0.25. A content with nothing hidden has no range
        // to divide by and reports 0 or 1.
        const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        const float shown = Axis(view.min(), axis) - Axis(bounds.min(), axis);
        Axis(position, axis) = hidden <= 0 ? (shown > 0 ? 1.0f : 0.0f) : shown / hidden;
    }
    return position;
}

// Inverse of normalizedPosition: a value of 0.25 with 200 hidden puts the content's low edge 50
// before the view's. It bypasses MoveContentTo, so it works on an axis closed to dragging and
// raises the event even if nothing moved. The value is not clamped here.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = ContentRect();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    const float wantedMin = Axis(view.min(), axis) - value * hidden;
    Vec2 position = c->anchoredPosition();
    Axis(position, axis) += wantedMin - Axis(bounds.min(), axis);
    c->SetAnchoredPosition(position);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    // The first event carries the new x with the old y, as the axes are set in turn.
    SetNormalizedOnAxis(0, value.x);
    SetNormalizedOnAxis(1, value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

// A press stops a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& pointer) {
    const RectTransform* view = ViewRect();
    const RectTransform* c = ContentRect();
    if (!view || !c) return;
    // From the press point, so the content stays under the finger through the drag threshold.
    auto local = view->ScreenPointToLocalPoint(pointer.pressPosition);
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
    const RectTransform* view = ViewRect();
    if (!dragging_ || !view) return;
    auto local = view->ScreenPointToLocalPoint(pointer.position);
    if (!local) return;
    // Computed from the positions stored at the start of the drag, not step by step, so no error
    // builds up: a pointer 25 above its start puts the content 25 above its own.
    MoveContentTo(contentStart_ + (*local - pointerStart_));
    if (const Vec2 offset = ClampOffset(); offset != Vec2{}) MoveContentTo(ContentRect()->anchoredPosition() + offset);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& pointer) {
    RectTransform* c = ContentRect();
    if (!c) return;
    // Turning the wheel up shows what lies above; a horizontal-only view turns it sideways.
    Vec2 delta{0, -pointer.scrollDelta};
    if (horizontal && !vertical) delta = {pointer.scrollDelta, 0};
    velocity_ = {};
    MoveContentTo(c->anchoredPosition() + delta * scrollSensitivity);
    if (const Vec2 offset = ClampOffset(); offset != Vec2{}) MoveContentTo(c->anchoredPosition() + offset);
}

void ScrollRect::OnLateUpdate() {
    RectTransform* c = ContentRect();
    if (!c) return;
    const float dt = engine().DeltaTime();
    Vec2 position = c->anchoredPosition();
    if (dragging_) {
        if (dt > 0) {
            const Vec2 speed = (position - previousPosition_) / dt;
            // Blends towards the measured speed so that one uneven frame does not decide the
            // glide. At a dt of 0.02 a fifth of the difference is taken; the cap at 1 prevents
            // overshoot in frames longer than 0.1 seconds.
            velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
        }
    } else {
        if (inertia && velocity_ != Vec2{}) {
            // The power makes the slowdown independent of frame rate: two half-second steps
            // multiply to the same factor as one of a second. Speeds below 1 become 0 so the glide
            // ends.
            velocity_ = velocity_ * std::pow(decelerationRate, dt);
            if (std::abs(velocity_.x) < 1) velocity_.x = 0;
            if (std::abs(velocity_.y) < 1) velocity_.y = 0;
            MoveContentTo(position + velocity_ * dt);
        } else {
            velocity_ = {};
        }
        if (const Vec2 offset = ClampOffset(); offset != Vec2{}) {
            MoveContentTo(c->anchoredPosition() + offset);
            // Only the axis that met an edge stops; the other glides on.
            if (offset.x != 0) velocity_.x = 0;
            if (offset.y != 0) velocity_.y = 0;
        }
    }
    // Stored after all moves, in every frame with a content, so the next drag measures its speed
    // from where the content really was.
    previousPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    // A drag cut short here stays ended: OnDrag does nothing until another OnBeginDrag succeeds.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LoadFields(FieldReader& fields) {
    fields.ReadObject("content", content);
    fields.ReadObject("viewport", viewport);
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
    ReadEnum(fields, "movementType", movementType, MovementNames);
    fields.Read("inertia", inertia);
    fields.Read("decelerationRate", decelerationRate);
    fields.Read("scrollSensitivity", scrollSensitivity);
}

}  // namespace platform
