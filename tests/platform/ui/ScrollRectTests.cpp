/*
 * Drives a masked, vertically scrolling list of buttons with simulated pointer and wheel input,
 * and checks where the content ends up and which cells get clicked. Build loads the scene and
 * fills the list, and a test then injects input frame by frame and reads the content's anchored y,
 * which grows as the list scrolls down. Clicks are recorded by cell index, and a button behind the
 * window counts those that fall outside the list. With 1000 units of content in an 800-unit
 * viewport, the scroll range is 0 to 200.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "UiFixture.h"

using namespace platform;

namespace {

constexpr const char* ContentPath = "Canvas/Window/Scroll View/Viewport/Content";

class ScrollRectTest : public testsupport::UiFixture {
protected:
    // A 600 x 800 window at the centre (x 240..840, y 560..1360) whose list shows 8 of 10 cells of
    // 100 units; a full-screen background button catches what falls through.
    static std::string ScrollScene(bool inertia) {
        return CanvasScene(R"(
        {"name": "Background", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Window", "rect": {"sizeDelta": [600, 800]}, "components": [{"type": "Image"}], "children": [
            {"name": "Scroll View", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Image"}, {"type": "ScrollRect", "horizontal": false, "inertia": )" +
                                                   std::string(inertia ? "true" : "false") + R"(,
                             "content": "Canvas/Window/Scroll View/Viewport/Content",
                             "viewport": "Canvas/Window/Scroll View/Viewport"}],
             "children": [
                {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "components": [{"type": "Image"}, {"type": "RectMask"}],
                 "children": [
                    {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "sizeDelta": [0, 1000]},
                     "components": [{"type": "VerticalLayoutGroup", "childControlWidth": true}]}]}]}]})");
    }

    // The prefab file must exist before RebuildCells instantiates it, and the scene before its
    // content is looked up. The closing frame lets the layout place the cells, so taps can hit
    // them.
    void Build(bool inertia) {
        WriteData("Prefabs/UI/Cell.json", R"({"name": "Cell", "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "Image"}, {"type": "Button"}]})");
        LoadScene(ScrollScene(inertia));
        background_ = CountClicks("Canvas/Background", backgroundClicks_);
        RebuildCells(10);
        Frames(1);
    }

    // The game's list refresh: every cell destroyed, the template instantiated again.
    void RebuildCells(int count) {
        GameObject& content = Find(ContentPath);
        // Destroyed cells stay among the children until a frame has run, so this loop does not
        // change the list it walks, and old and new cells share the parent for a while.
        for (auto& cell : content.children()) engine().Destroy(*cell);
        cells_.clear();
        clicked_.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* cell = engine().Instantiate("Prefabs/UI/Cell", &content);
            cell->SetName("Cell" + std::to_string(i));
            // The index is captured by value, so a click reports the cell's place in this build of
            // the list.
            cells_.push_back(cell->GetComponent<Button>()->onClick.Subscribe([this, i] { clicked_.push_back(i); }));
        }
    }

    ScrollRect& scroll() { return Get<ScrollRect>("Canvas/Window/Scroll View"); }
    // The window's top edge is at y 1360, so cell 0 is centred at 1310 and cell 3 at 1010.
    float ContentY() { return RectAt(ContentPath).anchoredPosition().y; }
    // Screen centre of the i-th cell when the list is not scrolled.
    static Vec2 CellAt(int i) { return {540, 1310 - 100.0f * float(i)}; }

    std::vector<Subscription> cells_;
    std::vector<int> clicked_;
    int backgroundClicks_ = 0;
    Subscription background_;
};

TEST_F(ScrollRectTest, ADragScrollsTheListAndClicksNoCellWhileATapClicksTheCellUnderIt) {
    Build(false);
    Tap(CellAt(3));
    EXPECT_EQ(clicked_, std::vector<int>{3});
    clicked_.clear();
    // The content moves with the pointer, so the release at y 1160 is again over the centre of
    // cell 3, where the press began. Only the drag keeps it from being a click.
    Drag(CellAt(3), CellAt(3) + Vec2{0, 150});
    EXPECT_TRUE(clicked_.empty());
    EXPECT_FLOAT_EQ(ContentY(), 150);
    // The tap at y 1010 is on the lower edge of cell 4, which now covers 1010 to 1110, so this
    // also settles which cell owns a shared edge.
    Tap(CellAt(3));
    EXPECT_EQ(clicked_, std::vector<int>{4});  // 150 units up: the fifth cell is there now
}

TEST_F(ScrollRectTest, TheContentStopsAtItsEndsAndTheNormalizedPositionGoesFromTopOneToBottomZero) {
    Build(false);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 1);
    Drag(CellAt(1), CellAt(1) + Vec2{0, -300});  // pulling down at the top
    EXPECT_FLOAT_EQ(ContentY(), 0);
    // The press at y 610 is still inside the viewport, which starts at 560. The 700 units of drag
    // exceed the range, so the content must stop at 1000 - 800 = 200.
    Drag(CellAt(7), CellAt(7) + Vec2{0, 700});
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 0);
    scroll().SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

// Disabling the view stops the scrolling but must not turn the gesture into a click on the cell it
// started on.
TEST_F(ScrollRectTest, ADisabledScrollViewDoesNotMoveAndTheDragStillClicksNothing) {
    Build(false);
    scroll().SetEnabled(false);
    Drag(CellAt(3), CellAt(3) + Vec2{0, 150});
    EXPECT_FLOAT_EQ(ContentY(), 0);
    EXPECT_TRUE(clicked_.empty());
}

TEST_F(ScrollRectTest, CellsOutsideTheViewportAreClippedForDrawingAndForTaps) {
    Build(false);
    // The clip is the viewport's screen rectangle, even for a cell that lies wholly outside it.
    const Rect clip = *Get<Image>(std::string(ContentPath) + "/Cell9").ClipRect();
    EXPECT_EQ(clip, (Rect{240, 560, 600, 800}));
    // Cell 9 is centred at 1310 - 900 = 410, below the viewport's lower edge at 560, so the tap
    // must pass the clipped cell and reach the background.
    Tap(CellAt(9));  // below the window: the background
    EXPECT_TRUE(clicked_.empty());
    EXPECT_EQ(backgroundClicks_, 1);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAfterTheReleaseAndComesToRestInsideTheEnds) {
    Build(true);
    // Two moves of 40 units in successive frames give the content speed before the release. They
    // use 80 of the 200 units, which leaves room to glide.
    Press(CellAt(6));
    MoveTo(CellAt(6) + Vec2{0, 40});
    MoveTo(CellAt(6) + Vec2{0, 80});
    Release(CellAt(6) + Vec2{0, 80});
    const float released = ContentY();
    Frames(5);
    EXPECT_GT(ContentY(), released);
    // The speed must reach exactly zero, not just become small, and the position is allowed only
    // rounding error past the end.
    Frames(240);
    EXPECT_LE(ContentY(), 200.001f);
    EXPECT_EQ(scroll().velocity(), Vec2{});
}

TEST_F(ScrollRectTest, TheMouseWheelScrollsTheViewUnderThePointer) {
    Build(false);
    // The wheel event carries no position, so the pointer has to be put over the list first. One
    // notch is worth 30 units here.
    input().InjectMouseMove(CellAt(2));
    input().InjectScroll(-1);  // towards the user: further down the list
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), 30);
}

TEST_F(ScrollRectTest, ARebuiltListPlacesOnlyTheNewCellsEvenBeforeTheOldOnesAreFreed) {
    Build(false);
    RebuildCells(4);
    // Layout is run by hand, without a frame, while the ten destroyed cells are still children. If
    // they were counted, the new Cell0 would be placed below them instead of at the top.
    events().UpdateLayout();
    EXPECT_EQ(RectAt(std::string(ContentPath) + "/Cell0").ScreenRect()->center(), CellAt(0));
    EXPECT_EQ(RectAt(std::string(ContentPath) + "/Cell3").ScreenRect()->center(), CellAt(3));
    Frames(1);
    EXPECT_EQ(Find(ContentPath).children().size(), 4u);
    Tap(CellAt(0));
    EXPECT_EQ(clicked_, std::vector<int>{0});
}

}  // namespace
