/*
 * Checks the small interface widgets one by one: outline, scaled button, pointing finger, bar,
 * press-through mask and safe-area rectangle. Some tests call a widget directly on objects made in
 * code, others load a scene from JSON text and send presses or raycasts through the event system.
 * Frames lets game time pass between an action and its check where the effect is not immediate.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Image.h"
#include "platform/ui/VertexHelper.h"
#include "ui/ButtonScale.h"
#include "ui/EventPenetrate.h"
#include "ui/GameObjectFollower.h"
#include "ui/HpBar.h"
#include "ui/OutLine.h"
#include "ui/SafeSceen.h"
#include "platform/ui/UiFixture.h"

using namespace Vexel;

namespace {

class Widgets : public testsupport::UiFixture {
protected:
    Widgets() {
        // Scene text names its component types by these strings, so they must be registered before
        // a test calls LoadScene.
        auto& registry = engine().registry();
        registry.Register<ButtonScale>("ButtonScale");
        registry.Register<EventPenetrate>("EventPenetrate");
        registry.Register<SafeSceen>("SafeSceen");
        registry.Register<OutLine>("OutLine");
        platform::TweenModule::Of(engine());
    }
};

TEST_F(Widgets, TheOutlineDrawsEightDisplacedCopiesUnderTheGlyph) {
    auto& object = engine().CreateObject("Label");
    auto& outline = object.AddComponent<OutLine>();
    outline.effectDistance = {1, 1};
    outline.effectColor = platform::Color{1, 0, 0, 1};
    std::vector<platform::UiVertex> glyph(6);
    // Each vertex gets its own x, so the last check can tell whether the glyph's vertices kept
    // their order.
    for (size_t i = 0; i < glyph.size(); ++i) glyph[i].position = {float(i), 10, 0};
    std::vector<platform::UiVertex> verts = glyph;
    outline.ModifyVertices(verts);
    // Eight outline passes and the glyph itself, with 6 vertices each, make 9 * 6 = 54. The glyph
    // therefore starts at index 8 * 6 = 48.
    ASSERT_EQ(verts.size(), 54u);
    std::set<std::pair<int, int>> offsets;
    for (size_t pass = 0; pass < 8; ++pass) {
        // The first vertex of a pass minus the glyph's first vertex gives the offset of that pass.
        // With a distance of {1, 1} the offsets are whole numbers, so the casts to int lose
        // nothing, and the set drops repeats, so eight entries mean eight different directions.
        const platform::Vec3 moved = verts[pass * 6].position - glyph[0].position;
        offsets.insert({int(moved.x), int(moved.y)});
        EXPECT_EQ(verts[pass * 6].color, (platform::Color32{255, 0, 0, 255}));
    }
    EXPECT_EQ(offsets.size(), 8u);
    EXPECT_FALSE(offsets.contains({0, 0}));
    EXPECT_EQ(verts.front().position, (platform::Vec3{-1, 9, 0}));  // the first pass is (-1, -1)
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(verts[48 + i].position, glyph[i].position);  // glyphs last, on top
}

TEST_F(Widgets, ADisabledOutlineLeavesTheMeshAlone) {
    auto& object = engine().CreateObject("Label");
    auto& outline = object.AddComponent<OutLine>();
    outline.SetEnabled(false);
    std::vector<platform::UiVertex> verts(6);
    outline.ModifyVertices(verts);
    EXPECT_EQ(verts.size(), 6u);
}

TEST_F(Widgets, TheScaledButtonShrinksWhilePressedOnlyWhenInteractable) {
    LoadScene(CanvasScene(R"({"name": "Button", "rect": {"sizeDelta": [300, 120]},
        "components": [{"type": "Image"}, {"type": "ButtonScale"}]})"));
    auto& button = Get<ButtonScale>("Canvas/Button");
    int clicks = 0;
    auto counted = button.onClick.Subscribe([&clicks] { ++clicks; });
    const platform::Vec2 centre = ScreenCenter("Canvas/Button");
    Press(centre);
    // The scale changes over time, so the test waits 15 frames, a quarter of a second at 60 frames
    // a second, before it reads the final value.
    Frames(15);
    EXPECT_NEAR(button.transform().localScale.x, ButtonScale::PressedScale, 1e-4);
    const platform::Color tint = Get<platform::Image>("Canvas/Button").tint();
    EXPECT_FLOAT_EQ(tint.r, 1);  // no pressed tint
    Release(centre);
    Frames(15);
    EXPECT_NEAR(button.transform().localScale.x, 1, 1e-4);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    Press(centre);
    Frames(15);
    EXPECT_NEAR(button.transform().localScale.x, 1, 1e-4);
    Release(centre);
    // The count is still 1 from the first press, so the press on the button that is not
    // interactable added no click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TheFingerFollowsItsTargetWithTheOffsetOfItsLook) {
    // given is the offset passed to Init and expected the one the finger keeps: Normal uses the
    // given {5, 5}, while Down and Bang put {0, 1.8} and {0, 2} in its place. look is the index of
    // the one child that stays active.
    struct Case {
        FingerStyle style;
        platform::Vec2 given;
        platform::Vec2 expected;
        size_t look;
    };
    for (const Case& c : {Case{FingerStyle::Normal, {5, 5}, {5, 5}, 0}, Case{FingerStyle::Down, {5, 5}, {0, 1.8f}, 1},
                          Case{FingerStyle::Bang, {5, 5}, {0, 2}, 2}}) {
        auto& panel = engine().CreateObject("Panel");
        auto& target = engine().CreateObject("Guest");
        target.transform().SetPosition({3, -2, 0});
        auto& marker = engine().CreateObject("Finger", &panel);
        std::vector<platform::GameObject*> looks;
        for (const char* name : {"Normal", "Down", "Bang"}) looks.push_back(&engine().CreateObject(name, &marker));
        // A sibling behind the marker in the list, so that the marker has to move from index 0 to
        // 1 to pass the check below.
        engine().CreateObject("Later", &panel);
        auto& follower = marker.AddComponent<GameObjectFollower>();
        nlohmann::json fields = {{"fingers", {"Finger/Normal", "Finger/Down", "Finger/Bang"}}};
        // The paths start with the marker's own name, so they are resolved from its parent, the
        // panel.
        platform::FieldReader reader(fields, engine().resources(),
                                     [&](std::string_view path) { return marker.parent()->FindChild(path); }, "test");
        follower.LoadFields(reader);
        follower.Init(target.transform(), c.given, c.style);
        for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(looks[i]->activeSelf(), i == c.look);
        EXPECT_EQ(marker.transform().GetSiblingIndex(), 1u);  // drawn in front of its siblings
        // Moves the target after Init, so the checks pass only if a frame places the marker anew.
        // For Down that is x = 4 + 0 and y = 0 + 1.8.
        target.transform().SetPosition({4, 0, 0});
        Frames(1);
        EXPECT_NEAR(marker.transform().position().x, 4 + c.expected.x, 1e-4);
        EXPECT_NEAR(marker.transform().position().y, 0 + c.expected.y, 1e-4);
        int pressed = 0;
        follower.SetPointerDownAction([&pressed] { ++pressed; });
        platform::PointerEventData pointer;
        follower.OnPointerDown(pointer);
        EXPECT_EQ(pressed, 1);
        // Each round builds objects with the same names again, so the old ones are removed and a
        // frame runs before the next round.
        engine().Destroy(panel);
        engine().Destroy(target);
        Frames(1);
    }
}

TEST_F(Widgets, TheBarFillIsClampedAndFollowsItsTarget) {
    auto& target = engine().CreateObject("Guest");
    target.transform().SetPosition({1, 1, 0});
    auto& bar = engine().CreateObject("Bar");
    auto& fill = bar.AddComponent<platform::Image>();
    auto& hp = bar.AddComponent<HpBar>();
    hp.fill = fill;
    hp.offset = {0, 2};
    hp.InitHpBar(target.transform());
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);
    // No frame has run yet, so InitHpBar itself places the bar: the target's y of 1 plus the
    // offset of 2 gives 3.
    EXPECT_NEAR(bar.transform().position().y, 3, 1e-4);
    for (auto [given, shown] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
        hp.SetFill(given);
        EXPECT_FLOAT_EQ(fill.fillAmount(), shown) << given;
    }
}

TEST_F(Widgets, TheMaskLetsPressesThroughItsHoleOnly) {
    // Later children lie in front, so Mask covers Below. Hole only marks an area: with
    // raycastTarget false it is never hit itself, which leaves Below or Mask as the answer.
    LoadScene(CanvasScene(R"(
        {"name": "Below", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Image"}]},
        {"name": "Hole", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "Mask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
         "components": [{"type": "Image"}, {"type": "EventPenetrate", "target": "Canvas/Hole"}]})"));
    auto* below = &Get<platform::Image>("Canvas/Below");
    auto* mask = &Get<platform::Image>("Canvas/Mask");
    const platform::Vec2 centre = ScreenCenter("Canvas/Hole");
    EXPECT_EQ(events().Raycast(centre), below);
    // Half the hole's width of 200 is 100, so at one pixel per canvas unit this point lies just
    // beyond its right edge.
    EXPECT_EQ(events().Raycast(centre + platform::Vec2{101, 0}), mask);
    // Without a target there is no hole, and the mask takes the press at the very point that
    // reached Below before.
    Get<EventPenetrate>("Canvas/Mask").target.Reset();
    EXPECT_EQ(events().Raycast(centre), mask);
}

TEST_F(Widgets, TheSafeAreaLiftsTheRectangleByTheUnsafeStrip) {
    LoadScene(CanvasScene(""));
    // The first number is the height of the strip cut off at the bottom of the screen, the second
    // the expected rise of the lower edge, which is half of it: 120 gives 60.
    for (auto [strip, lifted] : {std::pair{0.0f, 0.0f}, {120.0f, 60.0f}}) {
        engine().device().safeArea = {0, strip, 1080, 1920 - strip};
        auto& safe = engine().CreateObject("Safe", &Find("Canvas"));
        auto& rect = platform::RectTransform::Of(safe);
        // Stretched over the whole parent with no extra size, the rectangle starts with its lower
        // edge at 0, so the offset read below is the lift alone.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        safe.AddComponent<SafeSceen>();
        Frames(1);
        EXPECT_NEAR(rect.offsetMin().y, lifted, 1e-3) << strip;
        EXPECT_NEAR(rect.anchoredPosition().x, 0, 1e-3);
        engine().Destroy(safe);
    }
}

}  // namespace
