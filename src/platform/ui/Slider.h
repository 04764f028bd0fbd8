#pragma once
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/ui/Selectable.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// An interface slider holding a value between its minimum and maximum. Its fill rectangle spans
// the value's share of its parent and its handle sits at it; pressing or dragging on the slider
// sets the value under the pointer while interactable.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnInitializePotentialDrag(PointerEventData& pointer) override;
    void OnCreate() override;
    // Fields: those of a selectable and "minValue", "maxValue", "wholeNumbers", "direction",
    // "fillRect", "handleRect", "value".
    void LoadFields(FieldReader& fields) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& pointer);

    float value_ = 0;
};

}  // namespace platform
