#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"

namespace platform {

class RectTransform;

enum class ScrollMovement {
    Unrestricted,  // the content may leave the viewport
    Clamped,       // the content never uncovers the viewport
};

// A scroll view: dragging moves its content inside its viewport (which a RectMask clips) along
// the allowed axes, and on release the content glides on and slows down. A drag is never a
// click on what lies under it. Disabled, it leaves the drag to whatever is above it.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Handle<GameObject> content;
    // Its own rectangle unless set.
    Handle<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    // Share of the speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units per unit of mouse wheel.
    float scrollSensitivity = 30;
    // The normalized position whenever the content moves.
    Event<Vec2> onValueChanged;

    bool dragging() const { return dragging_; }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    // Fields: "content", "viewport", "horizontal", "vertical", "movementType", "inertia",
    // "decelerationRate", "scrollSensitivity".
    void LoadFields(FieldReader& fields) override;

private:
    RectTransform* ContentRect() const;
    RectTransform* ViewRect() const;
    // Content and view bounds in the viewport's space; a content smaller than the view grows
    // around its pivot, so a short list rests at its pivot's side.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to respect the movement type.
    Vec2 ClampOffset() const;
    void MoveContentTo(Vec2 anchoredPosition);
    void SetNormalizedOnAxis(int axis, float value);

    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace platform
