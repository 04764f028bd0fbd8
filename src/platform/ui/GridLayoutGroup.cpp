/*
 * Lays children out in a grid of equal cells. PlaceChildren first settles how many columns and
 * rows there are, from the inner size or from the constraint, then measures the block of cells
 * actually used so that StartOffset can align it. Each child index is then turned into a column
 * and a row, mirrored for right or bottom corners, and written through SetChildAlongAxis.
 * KeepSettings compares the public settings with the snapshot from its previous call.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, GridCorner> CornerNames[] = {{"UpperLeft", GridCorner::UpperLeft},
                                                                    {"UpperRight", GridCorner::UpperRight},
                                                                    {"LowerLeft", GridCorner::LowerLeft},
                                                                    {"LowerRight", GridCorner::LowerRight}};
constexpr std::pair<std::string_view, GridAxis> AxisNames[] = {{"Horizontal", GridAxis::Horizontal},
                                                                {"Vertical", GridAxis::Vertical}};
constexpr std::pair<std::string_view, GridConstraint> ConstraintNames[] = {
    {"Flexible", GridConstraint::Flexible},
    {"FixedColumnCount", GridConstraint::FixedColumnCount},
    {"FixedRowCount", GridConstraint::FixedRowCount}};

// Rounds up for a non-negative a and a positive b: 7 children in lines of 3 need (7 + 2) / 3 = 3
// lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children) {
    const int n = int(children.size());
    auto fitting = [&](int axis) {
        const float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
        // A line of k cells has only k - 1 gaps, so one extra spacing is added to the room. With
        // an inner width of 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
        const float room = InnerSize(axis) + (axis == 0 ? spacing.x : spacing.y);
        // The small addition keeps an exact fit from losing a cell to float rounding. A step of
        // zero or less cannot be divided by and counts as unlimited, which the clamps below cut
        // down. At least one cell is placed even if it overflows.
        return step <= 0 ? INT_MAX : std::max(1, int(std::floor((room + 0.001f) / step)));
    };
    // A constraint count below 1 would divide by zero in CeilDiv.
    const int count = std::max(1, constraintCount);
    int columns = fitting(0), rows = fitting(1);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = CeilDiv(n, count);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = CeilDiv(n, count);
    }
    const bool byRows = startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(n, perLine);
    // Only occupied cells count for alignment: 3 children in a grid with room for 5 columns use 3.
    // The list must not be empty, because std::clamp needs an upper bound of at least 1 here.
    const int usedColumns = byRows ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
    const Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With rows filled first and 3 per line, child 4 lands in column 1 of row 1. Filling
        // columns first swaps the remainder and the quotient.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Mirrors within the used cells: of 3 columns, column 0 becomes 2. Positions are still
        // measured from the same start offset.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[size_t(i)], 0, start.x + (cellSize.x + spacing.x) * float(column), cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], 1, start.y + (cellSize.y + spacing.y) * float(row), cellSize.y);
    }
}

bool GridLayoutGroup::KeepSettings() {
    const Settings now{cellSize, spacing, startCorner, startAxis, constraint, constraintCount};
    // The exchange stores the new snapshot and hands back the old one, so the result is true only
    // if nothing changed since the last call. A new setting must also join Settings, or its
    // changes go unnoticed.
    return std::exchange(used_, now) == now;
}

void GridLayoutGroup::LoadFields(FieldReader& fields) {
    LayoutGroup::LoadFields(fields);
    fields.Read("cellSize", cellSize);
    fields.Read("spacing", spacing);
    ReadEnum(fields, "startCorner", startCorner, CornerNames);
    ReadEnum(fields, "startAxis", startAxis, AxisNames);
    ReadEnum(fields, "constraint", constraint, ConstraintNames);
    fields.Read("constraintCount", constraintCount);
}

}  // namespace platform
