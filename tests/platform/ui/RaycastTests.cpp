/*
 * Checks which graphic a screen point hits, and so who gets a tap and whether a pointer counts as
 * being over the interface. Most tests share one scene of full-screen layers, from the HUD at the
 * bottom to a guide mask at the top, and show, hide, reorder or re-parent its nodes before tapping
 * fixed points. The fixture records clicks by button path, so an empty result means that the tap
 * was either swallowed by a graphic without a handler or hit nothing. Later fixtures load their
 * own scenes for canvas order and for nested, scaled and rotated branches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RaycastFilter.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// Like the tutorial mask: catches every press except inside its target's rectangle.
class HoleFilter : public Component, public RaycastFilter {
public:
    Handle<GameObject> target;
    // True means that the graphic catches the press, false that the press goes on to what lies
    // below. With no target, or one without a rectangle, rect is null and the mask catches the
    // press wherever it lands.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override {
        auto* rect = target ? target->TransformAs<RectTransform>() : nullptr;
        return !rect || !rect->ContainsScreenPoint(screenPoint);
    }
    void LoadFields(FieldReader& fields) override { fields.ReadObject("target", target); }
};

// Screen (canvas scale 1): Icon at (240, 1560), Counter at (840, 1560), Window x 240..840 and
// y 660..1260 with Confirm at (540, 860); Shield, Window and GuidePanel start hidden.
const char* HudAndWindows = R"(
    {"name": "HUD", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
        {"name": "Icon", "rect": {"sizeDelta": [150, 150], "anchoredPosition": [-300, 600]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Counter", "rect": {"sizeDelta": [150, 150], "anchoredPosition": [300, 600]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "ShieldPanel", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": [0, 0, 0, 0.2]}, {"type": "Button", "transition": "None"}]},
    {"name": "Window", "active": false, "rect": {"sizeDelta": [600, 600]}, "components": [{"type": "Image"}],
     "children": [{"name": "Confirm", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Glass", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "raycastTarget": false}]},
    {"name": "GuidePanel", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "children": [
        {"name": "MaskPanel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "HoleFilter", "target": "Canvas/HUD/Icon"}]},
        {"name": "Mask", "rect": {"sizeDelta": [150, 150], "anchoredPosition": [-300, 600]},
         "components": [{"type": "Image", "raycastTarget": false}]}]})";

// WindowBackAt lies inside the window but above Confirm, which spans y 820 to 900. EmptyAt is
// below the window's lower edge at 660, so only the full-screen layers can catch it.
constexpr Vec2 IconAt{240, 1560}, CounterAt{840, 1560}, ConfirmAt{540, 860}, WindowBackAt{540, 1100},
    EmptyAt{540, 300};

class RaycastTest : public testsupport::UiFixture {
protected:
    RaycastTest() {
        engine().registry().Register<HoleFilter>("HoleFilter");
        LoadScene(CanvasScene(HudAndWindows));
        // Get also finds the buttons that start hidden, so they can be subscribed to before a test
        // shows them. The lambda copies only the path pointer, which is enough because string
        // literals last for the whole program.
        for (const char* path : {"Canvas/HUD/Icon", "Canvas/HUD/Counter", "Canvas/ShieldPanel", "Canvas/Window/Confirm"}) {
            subscriptions_.push_back(Get<Button>(path).onClick.Subscribe([this, path] { clicked_.push_back(path); }));
        }
        Frames(1);
    }

    // What a tap at the point clicked.
    std::vector<std::string> TapAndCollect(Vec2 at) {
        // Drops the clicks of earlier taps, so that a test can call this several times and compare
        // each result by itself.
        clicked_.clear();
        Tap(at);
        return clicked_;
    }

    std::vector<std::string> clicked_;
    // Declared after clicked_, so the subscriptions go first and no callback can outlive the
    // vector it writes to.
    std::vector<Subscription> subscriptions_;
};

using Clicks = std::vector<std::string>;

TEST_F(RaycastTest, AShieldAboveBlocksWhatIsBelowAndAWindowAboveTheShieldTakesItsTaps) {
    // Glass covers the whole screen above the HUD but is not a raycast target, so the tap passes
    // through it to the icon.
    EXPECT_EQ(TapAndCollect(IconAt), Clicks{"Canvas/HUD/Icon"});
    Find("Canvas/ShieldPanel").SetActive(true);
    EXPECT_EQ(TapAndCollect(IconAt), Clicks{"Canvas/ShieldPanel"});
    Find("Canvas/Window").SetActive(true);
    EXPECT_EQ(TapAndCollect(ConfirmAt), Clicks{"Canvas/Window/Confirm"});
    // The window's own background has no handler, but it still catches the tap.
    EXPECT_EQ(TapAndCollect(WindowBackAt), Clicks{});
    // The window does not reach this point, so the tap falls to the shield underneath it.
    EXPECT_EQ(TapAndCollect(EmptyAt), Clicks{"Canvas/ShieldPanel"});
    // Moved to the last place, the shield is drawn and hit above the window.
    RectAt("Canvas/ShieldPanel").SetAsLastSibling();
    EXPECT_EQ(TapAndCollect(ConfirmAt), Clicks{"Canvas/ShieldPanel"});
}

// One state of the Glass image. Its three flags must all be true for it to block the icon; the
// last three cases each turn off a different one.
struct CoverCase {
    const char* name;
    bool raycastTarget, enabled, active;
    bool iconClicked;
};

class CoverTest : public RaycastTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, OnlyAnActiveEnabledRaycastTargetBlocks) {
    const CoverCase& c = GetParam();
    auto& glass = Get<Image>("Canvas/Glass");
    glass.raycastTarget = c.raycastTarget;
    glass.SetEnabled(c.enabled);
    glass.gameObject().SetActive(c.active);
    // Glass has no click handler, so when it blocks, the tap is lost and does not pass on to the
    // icon.
    EXPECT_EQ(TapAndCollect(IconAt), c.iconClicked ? Clicks{"Canvas/HUD/Icon"} : Clicks{});
    EXPECT_EQ(events().IsPointerOverInterface(-1), true);  // the icon or the glass
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest,
                         ::testing::Values(CoverCase{"RaycastTarget", true, true, true, false},
                                           CoverCase{"NotARaycastTarget", false, true, true, true},
                                           CoverCase{"Disabled", true, false, true, true},
                                           CoverCase{"Inactive", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, AMaskWithAHoleLetsATapThroughTheHoleOnlyAndWithoutTargetSwallowsAll) {
    // MaskPanel's image has an alpha of 0 and still catches presses: what decides is the raycast
    // target flag and the filter, not whether the image can be seen.
    Find("Canvas/GuidePanel").SetActive(true);
    EXPECT_EQ(TapAndCollect(IconAt), Clicks{"Canvas/HUD/Icon"});
    EXPECT_EQ(TapAndCollect(CounterAt), Clicks{});
    // The icon is 150 wide and centred on x 240, so its right edge is at 315. A rectangle does not
    // contain its right edge, so this very point already belongs to the mask.
    EXPECT_EQ(TapAndCollect({IconAt.x + 75, IconAt.y}), Clicks{});  // just outside the hole
    // Clearing the target closes the hole, and the point that let the tap through above is now
    // caught.
    Get<HoleFilter>("Canvas/GuidePanel/MaskPanel").target = nullptr;
    EXPECT_EQ(TapAndCollect(IconAt), Clicks{});
}

// One screen point with the guide mask shown or hidden: over is the expected answer for a pointer
// resting there, clicks is what a tap there reaches. The two can differ, since a mask without a
// handler is interface but yields no click.
struct OverCase {
    const char* name;
    Vec2 at;
    bool guide;
    bool over;
    Clicks clicks;
};

class OverInterfaceTest : public RaycastTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverInterfaceTest, AgreesWithTheTapRuleForTheMouseAndForAFinger) {
    const OverCase& c = GetParam();
    Find("Canvas/GuidePanel").SetActive(c.guide);
    input().InjectMouseMove(c.at);
    // The finger has to be down for a frame before it can be asked about; the mouse only needs a
    // position. Both are at the same point, so they must give the same answer.
    input().InjectTouch(3, TouchPhase::Began, c.at);
    Frames(1);
    EXPECT_EQ(events().IsPointerOverInterface(-1), c.over);
    EXPECT_EQ(events().IsPointerOverInterface(3), c.over);
    EXPECT_FALSE(events().IsPointerOverInterface(4));  // no such finger
    // The finger's click comes with its release, so the list is emptied just before that.
    clicked_.clear();
    input().InjectTouch(3, TouchPhase::Ended, c.at);
    Frames(1);
    EXPECT_EQ(clicked_, c.clicks);
}

// In the mask's hole the answer is still true, because the icon below catches the point. OnNothing
// is false although Glass lies there, since Glass is not a raycast target.
INSTANTIATE_TEST_SUITE_P(
    Points, OverInterfaceTest,
    ::testing::Values(OverCase{"OnAnIcon", IconAt, false, true, {"Canvas/HUD/Icon"}},
                      OverCase{"OnNothing", EmptyAt, false, false, {}},
                      OverCase{"InTheMaskHoleOverTheIcon", IconAt, true, true, {"Canvas/HUD/Icon"}},
                      OverCase{"OnTheMask", EmptyAt, true, true, {}},
                      OverCase{"OnTheMaskOverAnIcon", CounterAt, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, AHoleOverNothingIsNotOverTheInterface) {
    // The tutorial's coin tap: the hole is over a world object, so the tap goes to the world.
    Find("Canvas/HUD/Icon").SetActive(false);
    Find("Canvas/GuidePanel").SetActive(true);
    // Mask has the same rectangle as the icon, so the hole stays where it was. Its own image is
    // not a raycast target, and with the icon hidden nothing is left to catch the point.
    Get<HoleFilter>("Canvas/GuidePanel/MaskPanel").target = &Find("Canvas/GuidePanel/Mask");
    input().InjectMouseMove(IconAt);
    Frames(1);
    EXPECT_FALSE(events().IsPointerOverInterface(-1));
}

TEST_F(RaycastTest, WithinAFrameTheAnswerIsTheOneTheClickWasDispatchedOn) {
    Find("Canvas/Window").SetActive(true);
    auto hide = Get<Button>("Canvas/Window/Confirm").onClick.Subscribe([this] { Find("Canvas/Window").SetActive(false); });
    std::vector<bool> seen;
    // The probe samples the answer once in each frame's update, which is where game code would ask
    // before sending a tap to the world.
    engine().CreateObject("Probe").AddComponent<testsupport::UpdateProbe>().probe = [&] { seen.push_back(events().IsPointerOverInterface(-1)); };
    Press(ConfirmAt);
    // Drops the samples of the press, so that seen holds exactly two values: the frame of the
    // release and the one after it.
    seen.clear();
    Release(ConfirmAt);  // the click hides the window, yet this frame's world taps still see it
    Frames(1);
    // True in the frame of the click, although its callback has already hidden the window. In the
    // next frame nothing at that point is a target any more, so the answer turns false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Graphics stay registered while active and enabled; each case changes the scene after that and
// checks what a press on the icon's place would hit, before the frame ends and after it.
class RegistrationTest;

// The test class takes this struct as its parameter type while change takes the test class, so one
// of them has to be declared ahead. A reference to an incomplete type is enough for the function's
// signature.
struct RegistrationCase {
    const char* name;
    std::function<void(RegistrationTest&)> change;
    std::string hit;  // empty: nothing
};

// The change functions are free lambdas, not members, so the fixture's helpers are made public
// here for them to call.
class RegistrationTest : public RaycastTest, public ::testing::WithParamInterface<RegistrationCase> {
public:
    using RaycastTest::Find;
    using RaycastTest::Get;
    using RaycastTest::RectAt;
    using RaycastTest::WriteData;
    // The return type is written with its namespace because the method has the same name as the
    // type.
    platform::Engine& Engine() { return engine(); }

protected:
    std::string HitAtTheIcon() {
        const Graphic* hit = events().Raycast(IconAt);
        const std::string path = hit ? hit->gameObject().Path() : "";
        const auto drawn = events().GraphicsInDrawOrder();
        // Hitting and drawing must agree: a graphic that can be hit must also be in the draw list.
        // The failure is recorded without ending the test, so the path is still returned and
        // compared.
        if (hit && std::find(drawn.begin(), drawn.end(), hit) == drawn.end()) ADD_FAILURE() << path << " is hit but not drawn";
        return path;
    }
};

TEST_P(RegistrationTest, APressFollowsTheScene) {
    GetParam().change(*this);
    // Asked before a frame has run, so the change must take effect at once and not only when a
    // later update refreshes the graphics.
    EXPECT_EQ(HitAtTheIcon(), GetParam().hit) << "before the frame ends";
    Frames(1);
    EXPECT_EQ(HitAtTheIcon(), GetParam().hit) << "after the frame";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RegistrationTest,
    ::testing::Values(
        RegistrationCase{"Unchanged", [](RegistrationTest&) {}, "Canvas/HUD/Icon"},
        RegistrationCase{"Destroyed", [](RegistrationTest& t) { t.Engine().Destroy(t.Find("Canvas/HUD/Icon")); }, ""},
        RegistrationCase{"ImageDestroyed",
                         [](RegistrationTest& t) { t.Engine().Destroy(t.Get<Image>("Canvas/HUD/Icon")); }, ""},
        RegistrationCase{"Deactivated", [](RegistrationTest& t) { t.Find("Canvas/HUD/Icon").SetActive(false); }, ""},
        RegistrationCase{"ParentDeactivated", [](RegistrationTest& t) { t.Find("Canvas/HUD").SetActive(false); }, ""},
        RegistrationCase{"ImageDisabled", [](RegistrationTest& t) { t.Get<Image>("Canvas/HUD/Icon").SetEnabled(false); },
                         ""},
        RegistrationCase{"ReactivatedUnderTheShield",
                         [](RegistrationTest& t) {
                             t.Find("Canvas/ShieldPanel").SetActive(true);
                             // Switching the HUD off and on registers its graphics again, later
                             // than the shield's. The shield must still win, since the place in
                             // the hierarchy decides and not the order of registration.
                             t.Find("Canvas/HUD").SetActive(false);
                             t.Find("Canvas/HUD").SetActive(true);
                         },
                         "Canvas/ShieldPanel"},
        RegistrationCase{"ReParentedAboveTheShield",
                         [](RegistrationTest& t) {
                             t.Find("Canvas/ShieldPanel").SetActive(true);
                             // The icon becomes Canvas's last child and so lies above the shield.
                             // HUD fills the whole canvas, so the icon keeps its place on the
                             // screen under the new parent, and its path becomes "Canvas/Icon".
                             t.Find("Canvas/HUD/Icon").transform().SetParent(&t.Find("Canvas").transform());
                         },
                         "Canvas/Icon"},
        RegistrationCase{"ShieldMovedBelow",
                         [](RegistrationTest& t) {
                             t.Find("Canvas/ShieldPanel").SetActive(true);
                             // As the first child, the shield is below the HUD, and the icon gets
                             // the press although the shield is active.
                             t.RectAt("Canvas/ShieldPanel").SetAsFirstSibling();
                         },
                         "Canvas/HUD/Icon"},
        RegistrationCase{"ReParentedIntoAHiddenWindow",
                         [](RegistrationTest& t) {
                             // The icon stays active itself, but its new parent is hidden, and
                             // that alone takes it out of the raycast.
                             t.Find("Canvas/HUD/Icon").transform().SetParent(&t.Find("Canvas/Window").transform());
                         },
                         ""},
        RegistrationCase{"CoveredByANewTemplate",
                         [](RegistrationTest& t) {
                             t.WriteData("Prefabs/UI/Cover.json", R"({"name": "Cover", "rect": {"anchorMin": [0, 0],
                                 "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]})");
                             // The template is added as Canvas's last child, so its full-screen
                             // image covers the icon without a frame in between.
                             t.Engine().Instantiate("Prefabs/UI/Cover", &t.Find("Canvas"));
                         },
                         "Canvas/Cover"},
        RegistrationCase{"CoveredByANewCanvasSortedAbove",
                         [](RegistrationTest& t) {
                             t.WriteData("Prefabs/UI/Popup.json", R"({"name": "Popup", "rect": {},
                                 "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [{"name": "Back",
                                 "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                 "components": [{"type": "Image"}]}]})");
                             // Created without a parent, so it is a second root with a canvas of
                             // its own, and its sorting order of 1 puts it above the scene's
                             // canvas.
                             t.Engine().Instantiate("Prefabs/UI/Popup");
                         },
                         "Popup/Back"},
        RegistrationCase{"CanvasDisabled", [](RegistrationTest& t) { t.Get<Canvas>("Canvas").SetEnabled(false); }, ""},
        RegistrationCase{"CanvasDestroyed", [](RegistrationTest& t) { t.Engine().Destroy(t.Get<Canvas>("Canvas")); }, ""},
        RegistrationCase{"GlassMadeATarget", [](RegistrationTest& t) { t.Get<Image>("Canvas/Glass").raycastTarget = true; },
                         "Canvas/Glass"}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts without the shared HUD scene, as the test needs two root canvases, each with one
// full-screen button.
class CanvasOrderTest : public testsupport::UiFixture {};

TEST_F(CanvasOrderTest, TheCanvasWithTheHigherSortingOrderIsAboveWhateverTheSceneOrder) {
    WriteData("Scenes/Two.json", R"({"objects": [
        {"name": "Popup", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
            {"name": "Catch", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Main", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Catch", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    engine().LoadSceneNow("Two");
    Frames(1);
    // Popup comes first in the scene and would be the lower one by order alone; its sorting order
    // of 5 lifts it above Main.
    EXPECT_EQ(&events().Raycast({10, 10})->gameObject(), &Find("Popup/Catch"));
    // Set directly on the field with no frame run afterwards, so the next raycast has to read the
    // current value.
    Get<Canvas>("Popup").sortingOrder = 0;  // a tie: the later one in the scene is above
    EXPECT_EQ(&events().Raycast({10, 10})->gameObject(), &Find("Main/Catch"));
    const auto drawn = events().GraphicsInDrawOrder();
    // Ends the test here if the count is wrong, so that back() is not called on an empty list. The
    // list runs from bottom to top, so its last entry is the graphic that a press would hit first.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(&drawn.back()->gameObject(), &Find("Main/Catch"));
}

// Graphics on several branches and levels under moved, scaled and turned nodes: a raycast
// visits them top first, switching branches, and works each point out from its parent's.
class RaycastBranchesTest : public testsupport::UiFixture {};

TEST_F(RaycastBranchesTest, EachGraphicCatchesThePressAtItsCentreWhateverBranchCameBefore) {
    LoadScene(CanvasScene(R"(
        {"name": "Left", "rect": {"sizeDelta": [500, 800], "anchoredPosition": [-250, 0], "scale": [0.8, 0.8]},
         "components": [{"type": "Image"}], "children": [
            {"name": "Deep", "rect": {"sizeDelta": [300, 300], "anchoredPosition": [0, 200], "rotation": 30}, "children": [
                {"name": "Icon", "rect": {"sizeDelta": [120, 120], "anchoredPosition": [60, 0]},
                 "components": [{"type": "Image"}]}]},
            {"name": "Badge", "rect": {"sizeDelta": [200, 100], "anchoredPosition": [0, -250]},
             "components": [{"type": "Image"}]}]},
        {"name": "Right", "rect": {"sizeDelta": [400, 400], "anchoredPosition": [250, 100], "rotation": -20,
                                   "scale": [1.5, 1]}, "children": [
            {"name": "Icon", "rect": {"sizeDelta": [150, 80], "anchoredPosition": [-50, 50]},
             "components": [{"type": "Image"}]},
            {"name": "Row", "rect": {"sizeDelta": [300, 60], "anchoredPosition": [0, -120]},
             "components": [{"type": "Image"}], "children": [
                {"name": "Dot", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [100, 0]},
                 "components": [{"type": "Image"}]}]}]})"));
    Frames(1);
    // The paths jump between the two branches and between levels, so a position left over from
    // another branch would show up as a wrong hit. Left is scaled by 0.8, for example, so Badge's
    // offset of -250 puts its centre at y 960 - 200 = 760.
    for (const char* path : {"Canvas/Left", "Canvas/Left/Deep/Icon", "Canvas/Left/Badge", "Canvas/Right/Icon",
                             "Canvas/Right/Row", "Canvas/Right/Row/Dot"}) {
        Graphic* hit = events().Raycast(ScreenCenter(path));
        // A miss is compared as the word "nothing", so it fails with a readable message and does
        // not dereference null.
        EXPECT_EQ(hit ? hit->gameObject().Path() : "nothing", path);
    }
    // Right's own rectangle has no graphic and the other nodes do not reach this corner, so the
    // raycast returns null.
    EXPECT_EQ(events().Raycast({1000, 1800}), nullptr);
}

}  // namespace
