#pragma once
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the components that place the active children of their object (lists, grids, rows).
// Children are pinned to the group's upper-left corner and placed from there; the event system
// runs every group each frame, parents before children. Children being destroyed take no place.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;
    // Fields: "padding" ([left, right, top, bottom]), "childAlignment".
    void LoadFields(FieldReader& fields) override;
    // Register it for the layout pass while enabled; subclasses overriding them call these.
    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Where a block `required` long starts on an axis (0 across, 1 down), after padding and alignment.
    float StartOffset(int axis, float required) const;
    float InnerSize(int axis) const;
    // Places a child `position` from the group's upper-left corner on an axis (y measured down),
    // giving it `size` on that axis when set.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, std::optional<float> size);
};

}  // namespace platform
