/*
 * Checks how anchors, offsets and pivots turn into rectangles on the screen, and how screen, local
 * and world points convert into each other. Most tests load a small canvas of 1080 by 1920 units,
 * change the screen, the camera or the hierarchy, and compare the results with numbers worked out
 * by hand. Screen rectangles are given by their lower left corner and their size in pixels, with y
 * pointing up. The last group feeds in faulty interface data and expects an error that names the
 * problem and a scene with no objects.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// Compares field by field with a tolerance, as scaling gives rounded floats. The label tells which
// rectangle failed when a test checks several.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A centred window with a close button pinned to its upper-right corner, a full-screen shield and
// a bar stretched along the top with a 20-unit margin on each side.
const char* WindowChildren = R"(
    {"name": "Shield", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"name": "Window", "rect": {"sizeDelta": [600, 400], "anchoredPosition": [0, 100]}, "children": [
        {"name": "Close", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                   "sizeDelta": [80, 80], "anchoredPosition": [-10, -10]}}]},
    {"name": "TopBar", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "sizeDelta": [-40, 120], "anchoredPosition": [0, -30]}})";

// Expected rectangles for one screen size. A match of 0 scales the canvas by the screen's width
// and 1 by its height, so on a screen of other proportions the same data gives different pixels.
struct ResizeCase {
    const char* name;
    int width, height;
    float match;
    Rect close, shield, topBar;  // screen pixels
};

class RectLayoutTest : public testsupport::UiFixture {};

class CanvasResizeTest : public testsupport::UiFixture, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(CanvasResizeTest, AnchoredAndStretchedRectanglesFollowTheScreen) {
    const ResizeCase& c = GetParam();
    LoadScene(CanvasScene(WindowChildren, R"(, "matchWidthOrHeight": )" + std::to_string(c.match)));
    Frames(1);
    // The canvas has already been laid out for a frame at the fixture's own size, so what is
    // tested is the change and not just the first layout.
    SetScreen(c.width, c.height);
    Frames(1);
    ExpectRect(*RectAt("Canvas/Window/Close").ScreenRect(), c.close, "close");
    ExpectRect(*RectAt("Canvas/Shield").ScreenRect(), c.shield, "shield");
    ExpectRect(*RectAt("Canvas/TopBar").ScreenRect(), c.topBar, "top bar");
    // Anchored positions are what the data says, whatever the screen.
    EXPECT_EQ(RectAt("Canvas/Window/Close").anchoredPosition(), (Vec2{-10, -10}));
}

// At 1080 by 2400 matching the height, the scale is 2400 / 1920 = 1.25. The window's centre is at
// (540, 1325) and its upper right corner at (915, 1575); Close sits 12.5 pixels in from there and
// is 100 wide, so it starts at (802.5, 1462.5). The canvas is then only 864 units wide, and the
// bar takes (864 - 40) * 1.25 = 1030 pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasResizeTest,
    ::testing::Values(
        ResizeCase{"Reference", 1080, 1920, 0, {750, 1170, 80, 80}, {0, 0, 1080, 1920}, {20, 1770, 1040, 120}},
        ResizeCase{"TallerScreenMatchingWidth", 1080, 2400, 0, {750, 1410, 80, 80}, {0, 0, 1080, 2400},
                   {20, 2250, 1040, 120}},
        ResizeCase{"TallerScreenMatchingHeight", 1080, 2400, 1, {802.5f, 1462.5f, 100, 100}, {0, 0, 1080, 2400},
                   {25, 2212.5f, 1030, 150}},
        ResizeCase{"DoubleResolution", 2160, 3840, 0, {1500, 2340, 160, 160}, {0, 0, 2160, 3840},
                   {40, 3540, 2080, 240}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectLayoutTest, OffsetsDescribeAStretchedRectangleByItsCornersMargins) {
    LoadScene(CanvasScene(R"({"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                "offsetMin": [20, 30], "offsetMax": [-40, -50]}})"));
    RectTransform& panel = RectAt("Canvas/Panel");
    // The margins add up to 20 + 40 across and 30 + 50 upwards, since a negative offsetMax lies
    // inside the parent's upper right corner.
    EXPECT_EQ(panel.size(), (Vec2{1080 - 60, 1920 - 80}));
    EXPECT_EQ(panel.offsetMin(), (Vec2{20, 30}));
    EXPECT_EQ(panel.offsetMax(), (Vec2{-40, -50}));
    ExpectRect(*panel.ScreenRect(), {20, 30, 1020, 1840}, "panel");
    // Fitting to a safe area: the lower edge moves up, the upper one stays.
    panel.SetOffsetMin({panel.offsetMin().x, 100});
    // The upper edge stays at 1870: before it was 30 + 1840, now it is 100 + 1770. Moving one
    // offset must change position and size together.
    ExpectRect(*panel.ScreenRect(), {20, 100, 1020, 1770}, "after moving the lower edge");
    // The anchors stay stretched, so the width asked for is the final one and not an amount added
    // to the parent's 1080.
    panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(panel.size().x, 500);
}

TEST_F(RectLayoutTest, AMoveOfTheLocalPositionIsKeptAsAnAnchoredOffsetAcrossResizes) {
    LoadScene(CanvasScene(WindowChildren));
    RectTransform& window = RectAt("Canvas/Window");
    // The field is written directly, with no setter to tell the layout, so anchoredPosition has to
    // pick up the difference when it is read.
    window.localPosition.x += 50;  // what a tween or a world placement does
    EXPECT_EQ(window.anchoredPosition(), (Vec2{50, 100}));
    SetScreen(1080, 2400);
    Frames(1);
    EXPECT_EQ(window.anchoredPosition(), (Vec2{50, 100}));
    // The centre anchor moves to y 1200 on the taller screen. The window's centre is then at (590,
    // 1300), and half its size below and to the left gives (290, 1100).
    ExpectRect(*window.ScreenRect(), {290, 1100, 600, 400}, "window");
}

TEST_F(RectLayoutTest, ScreenPointsConvertToLocalPointsAndContainmentExcludesTheUpperAndRightEdges) {
    LoadScene(CanvasScene(WindowChildren));
    RectTransform& close = RectAt("Canvas/Window/Close");
    // Close spans 750 to 830 across and 1170 to 1250 upwards, so this is its centre. Local points
    // are measured from the pivot, here the upper right corner, which makes both coordinates -40.
    EXPECT_EQ(*close.ScreenPointToLocalPoint({790, 1210}), (Vec2{-40, -40}));
    // The lower left corner is inside while 830 and 1250 are outside, so two rectangles that touch
    // do not both claim a point on their shared edge.
    EXPECT_TRUE(close.ContainsScreenPoint({750, 1170}));
    EXPECT_TRUE(close.ContainsScreenPoint({829.9f, 1249.9f}));
    EXPECT_FALSE(close.ContainsScreenPoint({830, 1210}));
    EXPECT_FALSE(close.ContainsScreenPoint({790, 1250}));
    EXPECT_FALSE(close.ContainsScreenPoint({749.9f, 1210}));
}

TEST_F(RectLayoutTest, ACameraCanvasGivesEveryNodeAWorldPositionThatRoundTripsThroughTheScreen) {
    engine().registry().Register<Camera>("Camera");
    WriteData("Scenes/Ui.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [3, 4, -10],
         "components": [{"type": "Camera", "orthographicSize": 8}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "referenceResolution": [1080, 1920],
                                                       "renderMode": "ScreenSpaceCamera", "planeDistance": 10}],
         "children": [{"name": "Icon", "rect": {"sizeDelta": [60, 60], "anchoredPosition": [120, 0]}}]}]})");
    engine().LoadSceneNow("Ui");
    // Stops here with the loader's message, because the references taken below need a scene that
    // was built without errors.
    ASSERT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
    Canvas& canvas = Get<Canvas>("Canvas");
    Camera& camera = Get<Camera>("Main Camera");
    RectTransform& icon = RectAt("Canvas/Icon");
    // 16 world units over 1920 pixels: 120 canvas units are one world unit.
    ExpectNear(icon.position(), {3 + 1, 4, 0});
    ExpectNear(canvas.WorldToScreenPoint(icon.position()), {660, 960});
    // 240 pixels right and 120 down from the screen's centre are 2 and 1 world units at 120 pixels
    // a unit. The depth is 0: the plane lies 10 in front of a camera at z -10.
    ExpectNear(canvas.ScreenToWorldPoint({540 + 240, 960 - 120}), {3 + 2, 4 - 1, 0});
    ExpectNear(*icon.ScreenPointToWorldPoint({540, 960}), {3, 4, 0});
    ExpectNear(camera.WorldToScreenPoint(icon.position()).xy(), canvas.WorldToScreenPoint(icon.position()));

    // A node placed at a world position (a flying icon over a salon object) shows where the
    // camera shows that point.
    icon.SetPosition({6, 1, 0});
    // The point is 3 units right of and 3 below the camera at (3, 4), so 360 pixels each way from
    // the centre.
    ExpectNear(camera.WorldToScreenPoint({6, 1, 0}).xy(), {540 + 360, 960 - 360});
    ExpectRect(*icon.ScreenRect(), {900 - 30, 600 - 30, 60, 60}, "icon");

    // When the camera moves or zooms, interface nodes keep their place on the screen.
    camera.transform().localPosition = {0, 0, -10};
    // Doubling the size to 16 shows 32 units over 1920 pixels, so a unit is now 60 pixels. The
    // icon's 360 pixels from the centre become 6 units, measured from the camera's new place at
    // the origin, hence (6, -6, 0) below.
    camera.SetOrthographicSize(16);
    Frames(1);
    ExpectNear(icon.position(), {6, -6, 0});
    ExpectRect(*icon.ScreenRect(), {900 - 30, 600 - 30, 60, 60}, "icon after the camera moved");
}

TEST_F(RectLayoutTest, ATemplateInstantiatedUnderAParentKeepsItsAnchorsAtScaleOne) {
    WriteData("Prefabs/UI/Tips.json", R"({"name": "Tips", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [-20, -20]}, "children": [{"name": "Text", "rect": {"sizeDelta": [100, 40]},
        "components": [{"type": "Text", "text": "hello"}]}]})");
    WriteData("Prefabs/UI/Icon.json", R"({"name": "Icon", "rect": {"sizeDelta": [50, 50]}})");
    LoadScene(CanvasScene(WindowChildren));
    GameObject& window = Find("Canvas/Window");
    GameObject* tips = engine().Instantiate("Prefabs/UI/Tips", &window);
    ASSERT_NE(tips, nullptr);
    // The window covers 240 to 840 and 860 to 1260. Stretched anchors with a sizeDelta of -20
    // leave 10 units free on each side, so the rectangle starts at (250, 870).
    ExpectRect(*RectAt("Canvas/Window/Tips").ScreenRect(), {250, 870, 580, 380}, "tips");
    EXPECT_EQ(tips->transform().localScale, Vec3::One());
    EXPECT_EQ(Get<Text>("Canvas/Window/Tips/Text").text, "hello");
    GameObject* icon = engine().Instantiate("Prefabs/UI/Icon", &window);
    EXPECT_EQ(icon->transform().localPosition, (Vec3{0, 0, 0}));
    EXPECT_EQ(icon->transform().localScale, Vec3::One());
}

TEST_F(RectLayoutTest, ReparentingKeepingTheWorldPlacementKeepsTheScreenRectangle) {
    LoadScene(CanvasScene(WindowChildren));
    RectTransform& close = RectAt("Canvas/Window/Close");
    // Copied as a value before the move, to be compared with the rectangle under the new parent.
    const Rect before = *close.ScreenRect();
    // With true, the node's offset has to be worked out anew: its corner is at (830, 1250) but
    // TopBar's is at (1060, 1890), so the old offset of -10 would make it jump.
    close.SetParent(&RectAt("Canvas/TopBar"), true);
    ExpectRect(*RectAt("Canvas/TopBar/Close").ScreenRect(), before, "close");
}

// A faulty node that is placed under an otherwise good canvas, with a part of the error text that
// its loading must produce.
struct BadRect {
    const char* name;
    const char* node;
    const char* expected;
};

class BadInterfaceDataTest : public testsupport::UiFixture, public ::testing::WithParamInterface<BadRect> {};

TEST_P(BadInterfaceDataTest, IsReportedWithTheFieldAndBuildsNothing) {
    WriteData("Scenes/Ui.json", CanvasScene(GetParam().node));
    LogCapture log;
    engine().LoadSceneNow("Ui");
    EXPECT_NE(engine().LastError().find(GetParam().expected), std::string::npos) << engine().LastError();
    // The canvas itself is not created either, although only its child is wrong: one bad field
    // rejects the whole scene and leaves no half-built hierarchy.
    EXPECT_TRUE(engine().Roots().empty());
}

// The last two cases look for the list of accepted names in the message, so that whoever edits the
// data sees what can be written there.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInterfaceDataTest,
    ::testing::Values(
        BadRect{"UnknownRectField", R"({"name": "A", "rect": {"anchor": [0, 0]}})", "unknown transform field(s) 'anchor'"},
        BadRect{"ScaleOfOneNumber", R"({"name": "A", "rect": {"scale": [2]}})", "expected [x, y] or [x, y, z]"},
        BadRect{"UnknownAlignment", R"({"name": "A", "rect": {}, "components": [{"type": "Text", "alignment": "Middle"}]})",
                "expected one of UpperLeft, UpperCenter"},
        BadRect{"UnknownFillMethod", R"({"name": "A", "rect": {}, "components": [{"type": "Image", "fillMethod": "Radial"}]})",
                "expected one of Horizontal, Vertical, Radial360"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
