#pragma once
#include "platform/ui/LayoutGroup.h"

namespace platform {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the children in cells of one size, filling rows (or columns) from the start corner.
// A flexible grid fits as many columns (or rows) as the rectangle holds.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Fields: those of a layout group and "cellSize", "spacing", "startCorner", "startAxis",
    // "constraint", "constraintCount".
    void LoadFields(FieldReader& fields) override;

protected:
    void PlaceChildren(const std::vector<RectTransform*>& children) override;
    bool KeepSettings() override;

private:
    struct Settings {
        Vec2 cellSize, spacing;
        GridCorner startCorner;
        GridAxis startAxis;
        GridConstraint constraint;
        int constraintCount;
        bool operator==(const Settings&) const = default;
    };

    Settings used_{};
};

}  // namespace platform
