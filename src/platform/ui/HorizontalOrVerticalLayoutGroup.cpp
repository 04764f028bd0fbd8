/*
 * Lines children up along one axis, with vertical_ choosing which axis is main and which is cross.
 * PlaceChildren works out the total length first, because StartOffset needs it to align the whole
 * run, and then advances a running position child by child. The cross axis is aligned for each
 * child separately.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <utility>

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void HorizontalOrVerticalLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children) {
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const float count = float(children.size());
    // The gaps are taken off before sharing: an inner length of 320 with 3 children and spacing 10
    // gives (320 - 20) / 3 = 100 each.
    const float shared = (InnerSize(main) - spacing * (count - 1)) / count;
    auto lengthOf = [&](RectTransform* child, int axis) {
        const Vec2 size = child->size();
        return axis == 0 ? size.x : size.y;
    };
    float total = spacing * (count - 1);
    // This must add up the same lengths the placing loop uses, or the run would be misaligned.
    for (RectTransform* child : children) total += controlMain ? shared : lengthOf(child, main);
    float position = StartOffset(main, total);
    const float crossInner = InnerSize(cross);
    for (RectTransform* child : children) {
        const float length = controlMain ? shared : lengthOf(child, main);
        SetChildAlongAxis(*child, main, position, length);
        const float crossLength = controlCross ? crossInner : lengthOf(child, cross);
        // A controlled child spans the full inner size; another keeps its own size and is offset
        // by it.
        SetChildAlongAxis(*child, cross, StartOffset(cross, crossLength), crossLength);
        position += length + spacing;
    }
}

bool HorizontalOrVerticalLayoutGroup::KeepSettings() {
    const Settings now{spacing, childControlWidth, childControlHeight};
    // Swaps in the current settings and compares them with the previous ones; true means
    // unchanged.
    return std::exchange(used_, now) == now;
}

void HorizontalOrVerticalLayoutGroup::LoadFields(FieldReader& fields) {
    LayoutGroup::LoadFields(fields);
    fields.Read("spacing", spacing);
    fields.Read("childControlWidth", childControlWidth);
    fields.Read("childControlHeight", childControlHeight);
}

}  // namespace platform
