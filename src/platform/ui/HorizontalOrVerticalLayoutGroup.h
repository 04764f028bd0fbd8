#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Places the children one after another along one axis with `spacing` between them. On the
// main axis a controlled size shares the inner length equally; on the cross axis it fills it.
// Uncontrolled children keep their own sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

    // Fields: those of a layout group and "spacing", "childControlWidth", "childControlHeight".
    void LoadFields(FieldReader& fields) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void PlaceChildren(const std::vector<RectTransform*>& children) override;
    bool KeepSettings() override;

private:
    struct Settings {
        float spacing;
        bool childControlWidth, childControlHeight;
        bool operator==(const Settings&) const = default;
    };

    bool vertical_;
    Settings used_{};
};

}  // namespace platform
