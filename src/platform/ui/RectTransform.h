#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/Transform.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;

// The placement of an interface node inside its parent's rectangle, in canvas units. Its anchors
// are fractions of the parent's rectangle (equal anchors pin a point, different ones stretch),
// its pivot a fraction of its own rectangle, its size delta what it adds to the anchored span,
// and its anchored position the pivot's offset from the anchors' reference point.
//
// The inherited local position always holds the result, so world positions are plain transform
// maths; writing the local position directly (a move, a tween, a world placement) moves the
// anchored position with it. A change of size places every rectangle below again.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    // The object's rect transform, made from its plain transform when it has none yet (nodes built by code).
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax_); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin_, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Makes the rectangle `size` long on one axis, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Its rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    Vec2 size() const { return size_; }
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;

    // Moves on with every change of its rectangle or its place in its parent (not with direct writes
    // of the local position), so passes can tell that it has not changed since they last looked.
    uint32_t Changes() const { return changes_; }

    RectTransform* parentRect() const;
    // The root canvas it belongs to, or none outside a canvas.
    Canvas* canvas() const;

    // Screen conversions through its canvas; none outside a canvas.
    std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screenPoint) const;
    // The point of its plane under a screen point, in world space.
    std::optional<Vec3> ScreenPointToWorldPoint(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The screen rectangle around its corners.
    std::optional<Rect> ScreenRect() const;

    // Fields: "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition", "offsetMin",
    // "offsetMax", "scale", "rotation".
    void LoadFields(FieldReader& fields) override;
    void OnParentChanged(bool worldPositionStays) override;

private:
    // The size follows the parent's; it is kept, not computed, because raycasts and layout read it for every node.
    void Resize(const RectTransform* parent);
    Vec2 AnchorReference(const RectTransform* parent) const;
    void Place();
    void PlaceChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};
    Vec2 anchored_{};
    Vec2 placedLocal_{};  // the local x and y this rectangle last wrote
    uint32_t changes_ = 0;
};

}  // namespace platform
