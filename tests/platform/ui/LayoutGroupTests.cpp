/*
 * Checks where row, column and grid layout groups put their children, as rectangles on the screen
 * with y pointing up. Scenes are built from JSON text around one panel whose children are called
 * Item0, Item1 and so on, and a frame has to run before the positions are read. The later tests
 * change something from inside an update through a probe component and expect the result by the
 * end of that same frame. Their cases are tables of changes with hand-computed positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// A 600 x 400 panel at the centre (x 240..840, y 760..1160) holding children of mixed sizes.
std::string Panel(const std::string& group, int children, const std::string& childSize = "[100, 50]") {
    std::string list;
    for (int i = 0; i < children; ++i) {
        // The comma goes before each item but the first, which keeps the list valid JSON; with no
        // children it is empty.
        list += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) + R"(", "rect": {"sizeDelta": )" +
                childSize + "}}";
    }
    return R"({"name": "Panel", "rect": {"sizeDelta": [600, 400]}, "components": [)" + group +
           R"(], "children": [)" + list + "]}";
}

// The helpers are made public here because the case tables hold free lambdas, which receive the
// fixture by reference and are not its members.
class LayoutGroupTest : public testsupport::UiFixture {
public:
    using UiFixture::Find;
    using UiFixture::Get;
    using UiFixture::RectAt;
    platform::Engine& Engine() { return engine(); }

protected:
    Rect ItemRect(int i) { return *RectAt("Canvas/Panel/Item" + std::to_string(i)).ScreenRect(); }
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenFromThePaddedTopWithSpacing) {
    LoadScene(CanvasScene(Panel(R"({"type": "VerticalLayoutGroup", "padding": [10, 20, 30, 40], "spacing": 5,
                                    "childAlignment": "UpperCenter"})",
                                3)));
    Frames(1);
    // The padding is left, right, top, bottom. It leaves 600 - 10 - 20 = 570 of width, so a
    // centred child of 100 starts (570 - 100) / 2 = 235 further in. Each following child is 50 + 5
    // lower.
    EXPECT_EQ(ItemRect(0), (Rect{240 + 10 + 235, 1160 - 30 - 50, 100, 50}));
    EXPECT_EQ(ItemRect(1), (Rect{240 + 10 + 235, 1160 - 30 - 105, 100, 50}));
    EXPECT_EQ(ItemRect(2), (Rect{240 + 10 + 235, 1160 - 30 - 160, 100, 50}));
}

TEST_F(LayoutGroupTest, AHorizontalGroupWithControlledSizesSharesTheRowAndFillsItsHeight) {
    LoadScene(CanvasScene(Panel(R"({"type": "HorizontalLayoutGroup", "spacing": 30, "childControlWidth": true,
                                    "childControlHeight": true})",
                                3)));
    Frames(1);
    // Two gaps of 30 leave 540, or 180 for each child, so the lefts are 210 apart. The height is
    // the panel's full 400, whatever the children's own size.
    EXPECT_EQ(ItemRect(0), (Rect{240, 760, 180, 400}));
    EXPECT_EQ(ItemRect(1), (Rect{450, 760, 180, 400}));
    EXPECT_EQ(ItemRect(2), (Rect{660, 760, 180, 400}));
}

TEST_F(LayoutGroupTest, AHiddenChildTakesNoPlaceAndShowingItAgainMakesRoom) {
    LoadScene(CanvasScene(Panel(R"({"type": "HorizontalLayoutGroup", "childAlignment": "MiddleLeft"})", 3)));
    Find("Canvas/Panel/Item1").SetActive(false);
    Frames(1);
    // The row is centred vertically: 960 - 25 = 935. With Item1 hidden, Item2 moves up to the
    // second place at 240 + 100.
    EXPECT_EQ(ItemRect(2), (Rect{340, 935, 100, 50}));
    Find("Canvas/Panel/Item1").SetActive(true);
    Frames(1);
    EXPECT_EQ(ItemRect(2), (Rect{440, 935, 100, 50}));
}

// The closing layout pass of a frame places what the frame's updates changed, whatever was laid
// out at its start, and after frames in which nothing changed (the group has nothing to move).
struct LateChangeCase {
    const char* name;
    // Inserted directly into the panel's JSON object, so a text that is not empty must end with a
    // comma.
    const char* panelFields;  // of the panel, before it is built
    bool groupEnabled;
    std::function<void(LayoutGroupTest&)> change;  // during an update
    Rect item2;
    // Has a default so that a case without preparation can leave it out.
    std::function<void(LayoutGroupTest&)> setup = nullptr;  // once the scene is loaded
};

class LateChangeTest : public LayoutGroupTest, public ::testing::WithParamInterface<LateChangeCase> {};

TEST_P(LateChangeTest, IsLaidOutByTheEndOfTheFrameItHappensIn) {
    const LateChangeCase& c = GetParam();
    std::string panel = Panel(R"({"type": "HorizontalLayoutGroup", "childAlignment": "MiddleLeft"})", 3);
    // Position 1 is just behind the opening brace of the panel object.
    panel.insert(1, c.panelFields);
    LoadScene(CanvasScene(panel));
    Get<HorizontalLayoutGroup>("Canvas/Panel").SetEnabled(c.groupEnabled);
    // Runs before the first frame, so the prepared state is part of the layout that has settled
    // when the change comes.
    if (c.setup) c.setup(*this);
    Frames(1);
    auto& probe = engine().CreateObject("Probe").AddComponent<testsupport::UpdateProbe>();
    Frames(1);  // the probe starts
    bool changed = false;
    probe.probe = [&] {
        // The exchange returns the old value, false the first time, so the change is made in a
        // single update even if the probe is called again.
        if (!std::exchange(changed, true)) c.change(*this);
    };
    // One frame covers both the change and the layout; a second one would hide a group that reacts
    // a frame late.
    Frames(1);
    EXPECT_EQ(ItemRect(2), c.item2);
}

// Unchanged, Item2 stands at 240 + 2 x 100 = 440. Widening Item0 by 50 gives 490, left padding 20
// gives 460, and two gaps of 5 give 450. An 800 wide panel starts at 140, so Item2 comes to 340.
// Controlled widths are 600 / 3 = 200, which puts it at 640.
INSTANTIATE_TEST_SUITE_P(
    Changes, LateChangeTest,
    ::testing::Values(
        LateChangeCase{"PanelShown", R"("active": false, )", true,
                       [](LayoutGroupTest& t) { t.Find("Canvas/Panel").SetActive(true); }, Rect{440, 935, 100, 50}},
        LateChangeCase{"GroupEnabled", "", false,
                       [](LayoutGroupTest& t) { t.Get<HorizontalLayoutGroup>("Canvas/Panel").SetEnabled(true); },
                       Rect{440, 935, 100, 50}},
        LateChangeCase{"ItemHidden", "", true, [](LayoutGroupTest& t) { t.Find("Canvas/Panel/Item1").SetActive(false); },
                       Rect{340, 935, 100, 50}},
        LateChangeCase{"ItemMovedFirst", "", true,
                       [](LayoutGroupTest& t) { t.RectAt("Canvas/Panel/Item2").SetAsFirstSibling(); },
                       Rect{240, 935, 100, 50}},
        LateChangeCase{"ItemDestroyed", "", true, [](LayoutGroupTest& t) { t.Engine().Destroy(t.Find("Canvas/Panel/Item1")); },
                       Rect{340, 935, 100, 50}},
        LateChangeCase{"ItemAddedFirst", "", true,
                       [](LayoutGroupTest& t) {
                           // A new child joins at the end, where it would not move Item2; placed
                           // first, it pushes the others right by its width of 100.
                           RectTransform& added = RectTransform::Of(t.Engine().CreateObject("New", &t.Find("Canvas/Panel")));
                           added.SetSizeDelta({100, 50});
                           added.SetAsFirstSibling();
                       },
                       Rect{540, 935, 100, 50}},
        // A plain child takes no place until it gets a rectangle.
        LateChangeCase{"PlainChildGivenARect", "", true,
                       [](LayoutGroupTest& t) { RectTransform::Of(t.Find("Canvas/Panel/Plain")).SetSizeDelta({100, 50}); },
                       Rect{540, 935, 100, 50},
                       [](LayoutGroupTest& t) {
                           // Already first in order but without a rectangle, so Item2 settles at
                           // 440 and moves to 540 once the rectangle comes.
                           t.Engine().CreateObject("Plain", &t.Find("Canvas/Panel")).transform().SetAsFirstSibling();
                       }},
        LateChangeCase{"ItemWidened", "", true, [](LayoutGroupTest& t) { t.RectAt("Canvas/Panel/Item0").SetSizeDelta({150, 50}); },
                       Rect{490, 935, 100, 50}},
        // Its rectangle moves with the pivot until the group places it again.
        LateChangeCase{"ItemPivotMoved", "", true, [](LayoutGroupTest& t) { t.RectAt("Canvas/Panel/Item2").SetPivot({0, 0}); },
                       Rect{440, 935, 100, 50}},
        // A direct write of the position, as a tween makes, is undone by the group.
        LateChangeCase{"ItemPushedAside", "", true,
                       [](LayoutGroupTest& t) { t.RectAt("Canvas/Panel/Item2").localPosition.x += 30; },
                       Rect{440, 935, 100, 50}},
        LateChangeCase{"PanelWidened", "", true, [](LayoutGroupTest& t) { t.RectAt("Canvas/Panel").SetSizeDelta({800, 400}); },
                       Rect{340, 935, 100, 50}},
        LateChangeCase{"PaddingChanged", "", true,
                       [](LayoutGroupTest& t) { t.Get<HorizontalLayoutGroup>("Canvas/Panel").padding.left = 20; },
                       Rect{460, 935, 100, 50}},
        LateChangeCase{"AlignmentChanged", "", true,
                       [](LayoutGroupTest& t) {
                           // The row fills 300 of 600, and the free 300 now lies to its left: 240
                           // + 300 + 200 = 740.
                           t.Get<HorizontalLayoutGroup>("Canvas/Panel").childAlignment = TextAnchor::MiddleRight;
                       },
                       Rect{740, 935, 100, 50}},
        LateChangeCase{"SpacingChanged", "", true,
                       [](LayoutGroupTest& t) { t.Get<HorizontalLayoutGroup>("Canvas/Panel").spacing = 5; },
                       Rect{450, 935, 100, 50}},
        LateChangeCase{"WidthControlled", "", true,
                       [](LayoutGroupTest& t) { t.Get<HorizontalLayoutGroup>("Canvas/Panel").childControlWidth = true; },
                       Rect{640, 935, 200, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
    const char* name;
    // Appended after the spacing inside the group's JSON object, so it is empty or begins with a
    // comma.
    const char* fields;
    int children;
    std::vector<std::pair<int, Vec2>> cells;  // child index -> lower-left corner on the screen
};

class GridTest : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, PlacesCellsInRowsOrColumnsFromTheStartCorner) {
    const GridCase& c = GetParam();
    LoadScene(CanvasScene(Panel(std::string(R"({"type": "GridLayoutGroup", "cellSize": [180, 100], "spacing": [20, 10])") +
                                    c.fields + "}",
                                c.children)));
    Frames(1);
    for (auto [index, corner] : c.cells) {
        // The children are 100 x 50 on their own, so the size compared here shows that the cell
        // size replaces theirs.
        EXPECT_EQ(ItemRect(index), (Rect{corner.x, corner.y, 180, 100})) << "child " << index;
    }
}

// From the lower right by columns, three children in two rows make a block 380 x 210 at the
// panel's upper left. Child 0 takes its lower right cell (440, 950), child 1 the one above, and
// child 2 opens the next column to the left. The centred block is 380 x 100, so it starts at 540 -
// 190 = 350 and 960 - 50 = 910.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridTest,
    ::testing::Values(
        // 600 wide: three columns of 180 with 20 between; rows of 100 with 10 between.
        GridCase{"FlexibleFillsRows", "", 7, {{0, {240, 1060}}, {2, {640, 1060}}, {3, {240, 950}}, {6, {240, 840}}}},
        GridCase{"FixedColumns", R"(, "constraint": "FixedColumnCount", "constraintCount": 2)", 3,
                 {{0, {240, 1060}}, {1, {440, 1060}}, {2, {240, 950}}}},
        GridCase{"FromTheLowerRightByColumns",
                 R"(, "startCorner": "LowerRight", "startAxis": "Vertical", "constraint": "FixedRowCount",
                    "constraintCount": 2)",
                 3, {{0, {440, 950}}, {1, {440, 1060}}, {2, {240, 950}}}},
        GridCase{"CentredBlock", R"(, "childAlignment": "MiddleCenter")", 2, {{0, {350, 910}}, {1, {550, 910}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A grid's own settings, changed during an update, place its cells by the end of that frame.
TEST_F(LayoutGroupTest, AGridFollowsItsSettingsChangedDuringAFrame) {
    LoadScene(CanvasScene(Panel(R"({"type": "GridLayoutGroup", "cellSize": [180, 100], "spacing": [20, 10]})", 4)));
    // Lets the layout settle first, so that each later move comes from a changed setting.
    Frames(2);
    auto& grid = Get<GridLayoutGroup>("Canvas/Panel");
    // Applied in this order and never undone, so reordering the entries changes the expected
    // corners.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"cell size", [&] { grid.cellSize = {100, 100}; }},
        {"spacing", [&] { grid.spacing = {0, 10}; }},
        {"start corner", [&] { grid.startCorner = GridCorner::UpperRight; }},
        {"start axis", [&] { grid.startAxis = GridAxis::Vertical; }},
        {"constraint", [&] {
             grid.constraint = GridConstraint::FixedRowCount;
             grid.constraintCount = 4;
         }},
    };
    // Lower-left corners of child 1 after each change, the earlier changes kept.
    const std::vector<Vec2> child1 = {{360, 1060}, {340, 1060}, {440, 1060}, {340, 950}, {240, 950}};
    auto& probe = engine().CreateObject("Probe").AddComponent<testsupport::UpdateProbe>();
    Frames(1);
    // Five columns of 100 with gaps of 20 fit, so child 1 starts at 360, then at 340 without gaps.
    // From the upper right, four cells span 240..640 and child 1 is second from the right, at 440.
    // Running down, three rows fit and two columns are needed, so it lies under child 0 at (340,
    // 950). With four rows a single column is left, at 240.
    for (size_t i = 0; i < changes.size(); ++i) {
        probe.probe = changes[i].second;
        Frames(1);
        // Cleared so that the setting is written in one update and not again in later frames.
        probe.probe = nullptr;
        EXPECT_EQ(ItemRect(1).min(), child1[i]) << changes[i].first;
    }
}

}  // namespace
