/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and ends in Set, the one place that changes
 * the value after construction. Set updates the anchors before it raises the event, so listeners
 * find the visuals in step.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, SliderDirection> DirectionNames[] = {
    {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}};

RectTransform* RectOf(const Handle<GameObject>& object) {
    return object ? object->TransformAs<RectTransform>() : nullptr;
}
}  // namespace

void Slider::Set(float value, bool notify) {
    // std::clamp needs its bounds in order, so they are sorted first; a range from 10 down to 0 is
    // allowed, and 12 becomes 10 there.
    float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    // Also works for a falling range: 7 between 10 and 0 gives 0.3. Equal ends would divide by
    // zero, so they give 0.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Passes through clamping and rounding: 0.25 of 0 to 10 is 2.5, which becomes 3 with whole
// numbers.
void Slider::SetNormalizedValue(float value) { SetValue(Lerp(minValue, maxValue, value)); }

void Slider::UpdateVisuals() {
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float t = normalizedValue();
    // Replaces only the coordinate along the slider's direction, so the anchors across it keep
    // their layout.
    auto onAxis = [vertical](Vec2 v, float value) { return vertical ? Vec2{v.x, value} : Vec2{value, v.y}; };
    if (RectTransform* fill = RectOf(fillRect)) {
        // At a t of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, with the handle at
        // 0.25 or 0.75.
        fill->SetAnchors(onAxis(fill->anchorMin(), reversed ? 1 - t : 0), onAxis(fill->anchorMax(), reversed ? 1 : t));
    }
    if (RectTransform* handle = RectOf(handleRect)) {
        const float at = reversed ? 1 - t : t;
        handle->SetAnchors(onAxis(handle->anchorMin(), at), onAxis(handle->anchorMax(), at));
    }
}

// The pointer's place along the area the fill or handle moves in (the slider itself without them).
void Slider::FollowPointer(const PointerEventData& pointer) {
    // The parent is measured because the anchors are fractions of it; the fill's own rectangle
    // changes with the value.
    RectTransform* area = RectOf(fillRect) ? RectOf(fillRect)->parentRect()
                          : RectOf(handleRect) ? RectOf(handleRect)->parentRect()
                                               : gameObject().TransformAs<RectTransform>();
    if (!area) return;
    auto local = area->ScreenPointToLocalPoint(pointer.position);
    if (!local) return;
    const Rect r = area->rect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // Subtracting the low edge gives the distance along the track: with an edge at -100, a length
    // of 200 and a pointer at -50, t is 0.25. A pointer beyond the ends gives 0 or 1.
    float t = std::clamp(vertical ? (local->y - r.y) / length : (local->x - r.x) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& pointer) {
    // The base call records the press and tints the graphic; the value then jumps to the pointer
    // without waiting for a drag.
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) FollowPointer(pointer);
}

void Slider::OnDrag(PointerEventData& pointer) {
    if (IsInteractable()) FollowPointer(pointer);
}

// Without a threshold the slider follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& pointer) { pointer.useDragThreshold = false; }

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Needed even after loading, since Set returns early for an unchanged value and leaves the
    // anchors untouched.
    UpdateVisuals();
}

void Slider::LoadFields(FieldReader& fields) {
    Selectable::LoadFields(fields);
    fields.Read("minValue", minValue);
    fields.Read("maxValue", maxValue);
    fields.Read("wholeNumbers", wholeNumbers);
    ReadEnum(fields, "direction", direction, DirectionNames);
    fields.ReadObject("fillRect", fillRect);
    fields.ReadObject("handleRect", handleRect);
    float initial = value_;
    // Read last, because Set uses the range, rounding, direction and rectangles above: a value of
    // 5 would be cut to 1 under the default maximum.
    if (fields.Read("value", initial)) SetValue(initial);
}

}  // namespace platform
