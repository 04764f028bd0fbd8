#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// Base of the components that place the active children of their object (lists, grids, rows).
// Children are pinned to the group's upper-left corner and placed from there; the event system
// runs every group each frame, parents before children. Children being destroyed take no place.
//
// A pass that moved nothing is not repeated while nothing it reads has changed: the scene (the
// children, their order and activity), the group's rectangle and settings, the children's
// rectangles and their positions, which may be written directly.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (unless the last pass found them in place and nothing changed since).
    void SetLayout();
    // Fields: "padding" ([left, right, top, bottom]), "childAlignment".
    void LoadFields(FieldReader& fields) override;
    // Register it for the layout pass while enabled; subclasses overriding them call these.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Places the live, active children (never none), in sibling order, in the group's rectangle.
    virtual void PlaceChildren(const std::vector<RectTransform*>& children) = 0;
    // Keeps the subclass's settings for this pass; true when they are those of the last one.
    virtual bool KeepSettings() = 0;
    // Where a block `required` long starts on an axis (0 across, 1 down), after padding and alignment.
    float StartOffset(int axis, float required) const;
    float InnerSize(int axis) const;
    // Places a child `position` from the group's upper-left corner on an axis (y measured down),
    // giving it `size` on that axis when set.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);

private:
    // A child as the last pass left it.
    struct Placed {
        RectTransform* rect;
        uint32_t changes;
        Vec2 position;
    };
    // The last pass moved nothing and nothing it read has changed since.
    bool Settled() const;
    void CollectChildren();
    // Notes what the pass that just ran left; it settles the group when it moved nothing.
    void Record(uint64_t scene, const RectTransform& rect);

    // The group's size during a pass (placing children never changes it), and the pass's children,
    // kept so that the pass, run twice a frame, allocates nothing.
    Vec2 size_{};
    std::vector<RectTransform*> children_;
    std::vector<Placed> placed_;
    bool settled_ = false;
    uint64_t scene_ = 0;
    uint32_t ownChanges_ = 0;
    RectOffset usedPadding_;
    TextAnchor usedAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform
