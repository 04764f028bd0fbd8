/*
 * Sends mouse and finger input at screen points of a loaded canvas scene and checks which handlers
 * run. Handlers leave their traces in two places: the test components append to a journal shared
 * by the whole file, and button clicks raise counters in the fixture. The fixture clears the
 * journal, registers the test components, loads the scene and then subscribes to the buttons, so
 * each test starts from zero with the scene already run for one frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// The engine builds the components from scene data, so they report through this global. It
// outlives a single test, which is why the fixture's constructor clears it.
std::vector<std::string> journal;

// Like the game's pressed-scale button: its own press and release, the button's click.
class ScaleButton : public Button {
public:
    // Does not call Button's own version, so what the base does on a press is replaced. The click
    // handler is not overridden and still comes from Button.
    void OnPointerDown(PointerEventData&) override {
        if (interactable) journal.push_back("shrink");
    }
    void OnPointerUp(PointerEventData&) override {
        if (interactable) journal.push_back("grow");
    }
};

// A non-button that reacts to a click (a bubble, a countdown).
class ClickRecorder : public Component, public PointerClickHandler {
public:
    bool fail = false;
    void OnPointerClick(PointerEventData& pointer) override {
        // The entry is written before the throw, so a failing handler still leaves its trace.
        journal.push_back("click " + gameObject().name() + " " + std::to_string(pointer.pointerId));
        if (fail) throw std::runtime_error("broken handler");
    }
};

// A is at (340, 960), B at (740, 960); A's label covers its centre.
const char* TwoButtons = R"(
    {"name": "A", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [-200, 0]},
     "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [100, 40]}, "components": [{"type": "Text", "text": "A"}]}]},
    {"name": "B", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [200, 0]},
     "components": [{"type": "Image"}, {"type": "ScaleButton"}]},
    {"name": "Bubble", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [0, 500]},
     "components": [{"type": "Image"}, {"type": "ClickRecorder"}, {"type": "ClickRecorder"}]})";

constexpr Vec2 AAt{340, 960}, BAt{740, 960}, BubbleAt{540, 1460};

class PointerEventTest : public testsupport::UiFixture {
protected:
    PointerEventTest() {
        journal.clear();
        // Both types must be registered before the scene loads, because its data names them.
        engine().registry().Register<ScaleButton>("ScaleButton");
        engine().registry().Register<ClickRecorder>("ClickRecorder");
        LoadScene(CanvasScene(TwoButtons));
        a_ = CountClicks("Canvas/A", aClicks_);
        b_ = CountClicks("Canvas/B", bClicks_);
        Frames(1);
    }
    int aClicks_ = 0, bClicks_ = 0;
    // Declared after the counters, so the subscriptions are destroyed before the integers that
    // their callbacks raise.
    Subscription a_, b_;
};

TEST_F(PointerEventTest, AClickIsAPressAndAReleaseOnTheSameButtonReachedThroughItsChildren) {
    Tap(AAt);  // on the label: the button above it in the hierarchy takes the click
    EXPECT_EQ(aClicks_, 1);
    // Two crossed gestures, A to B and B to A. Neither button may count one, so A stays at 1 from
    // the tap and B at 0.
    Press(AAt);
    Release(BAt);
    Press(BAt);
    Release(AAt);
    EXPECT_EQ(aClicks_, 1);
    EXPECT_EQ(bClicks_, 0);
}

struct MoveCase {
    const char* name;
    Vec2 offset;  // from the press point, then back before the release
    bool clicked;
};

class PressMoveTest : public PointerEventTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PressMoveTest, MovingBeyondTheDragThresholdMeansNoClickEvenAfterComingBack) {
    Press(AAt);
    // The pointer returns to the press point before the release, so only the excursion itself can
    // cost the click.
    MoveTo(AAt + GetParam().offset);
    MoveTo(AAt);
    Release(AAt);
    EXPECT_EQ(aClicks_, GetParam().clicked ? 1 : 0);
}

// The distance is the length of the offset: {3, 4} is 5 and still clicks, {9.9, 0} is just under
// 10, and {6, 8} is exactly 10 and already counts as a drag.
INSTANTIATE_TEST_SUITE_P(Moves, PressMoveTest,
                         ::testing::Values(MoveCase{"Jitter", {3, 4}, true}, MoveCase{"JustBelow", {9.9f, 0}, true},
                                           MoveCase{"AtTheThreshold", {6, 8}, false},
                                           MoveCase{"Far", {0, 60}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventTest, ASubclassReplacesPressAndReleaseButKeepsTheClickAndHasNoPressedTint) {
    Press(BAt);
    EXPECT_EQ(journal, (std::vector<std::string>{"shrink"}));
    EXPECT_EQ(Get<Image>("Canvas/B").tint(), Color::White());
    Release(BAt);
    EXPECT_EQ(journal, (std::vector<std::string>{"shrink", "grow"}));
    EXPECT_EQ(bClicks_, 1);

    Press(AAt);  // the plain button shows its pressed state while held
    EXPECT_EQ(Get<Image>("Canvas/A").tint(), Get<Button>("Canvas/A").colors.pressedColor);
    Release(AAt);
    EXPECT_EQ(Get<Image>("Canvas/A").tint(), Color::White());
}

TEST_F(PointerEventTest, ANonInteractableButtonDoesNothingButStillBlocks) {
    auto& b = Get<ScaleButton>("Canvas/B");
    b.interactable = false;
    Frames(1);
    EXPECT_EQ(Get<Image>("Canvas/B").tint(), b.colors.disabledColor);
    Tap(BAt);
    EXPECT_EQ(bClicks_, 0);
    // ScaleButton's handlers check interactable themselves, so neither "shrink" nor "grow" is
    // written. The raycast below still finds B, which is what keeps the tap from reaching anything
    // behind it.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(&events().Raycast(BAt)->gameObject(), &Find("Canvas/B"));
}

TEST_F(PointerEventTest, TheClickFilterVetoesTheClicksItRejects) {
    GameObject* vetoed = &Find("Canvas/A");
    // The tap lands on A's label, yet the comparison is with A: the filter is given the object
    // whose handler would be clicked, not the graphic that was hit.
    events().SetClickFilter([vetoed](GameObject& target, const PointerEventData&) { return &target != vetoed; });
    Tap(AAt);
    Tap(BAt);
    EXPECT_EQ(aClicks_, 0);
    EXPECT_EQ(bClicks_, 1);
    // An empty function removes the filter, so the same tap on A now counts.
    events().SetClickFilter({});
    Tap(AAt);
    EXPECT_EQ(aClicks_, 1);
}

TEST_F(PointerEventTest, AFailingHandlerIsReportedAndTheOthersStillRun) {
    // Bubble carries two ClickRecorders and only the first one throws. Two journal entries
    // therefore show that the second still ran, and the error count of 1 that the exception was
    // caught and reported once.
    Find("Canvas/Bubble").GetComponents<ClickRecorder>().front()->fail = true;
    LogCapture log;
    Tap(BubbleAt);
    EXPECT_EQ(journal, (std::vector<std::string>{"click Bubble -1", "click Bubble -1"}));
    EXPECT_EQ(engine().ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("OnPointerClick on 'Canvas/Bubble'"));
    Tap(AAt);
    EXPECT_EQ(aClicks_, 1);
}

TEST_F(PointerEventTest, FingersClickIndependentlyAndATapWithinOneFrameCounts) {
    input().InjectTouch(0, TouchPhase::Began, AAt);
    input().InjectTouch(1, TouchPhase::Began, BAt);
    Frames(1);
    // Finger 1 lifts while finger 0 is still down: B clicks at once and A has to wait for its own
    // release.
    input().InjectTouch(1, TouchPhase::Ended, BAt);
    Frames(1);
    EXPECT_EQ(bClicks_, 1);
    EXPECT_EQ(aClicks_, 0);
    input().InjectTouch(0, TouchPhase::Ended, AAt);
    // Finger 2 goes down and up before the next frame, so the event system has to handle both
    // phases in order and not just the last state. Bubble's two recorders then each note pointer
    // id 2.
    input().InjectTouch(2, TouchPhase::Began, BubbleAt);
    input().InjectTouch(2, TouchPhase::Ended, BubbleAt);
    Frames(1);
    EXPECT_EQ(aClicks_, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"shrink", "grow", "click Bubble 2", "click Bubble 2"}));
}

// The desktop program mirrors the mouse's left button as finger 0: one click, not one for each.
TEST_F(PointerEventTest, AMouseMirroredAsTheFirstFingerClicksOnce) {
    input().InjectMouseButton(0, true, AAt);
    input().InjectTouch(0, TouchPhase::Began, AAt);
    Frames(1);
    input().InjectMouseButton(0, false, AAt);
    input().InjectTouch(0, TouchPhase::Ended, AAt);
    Frames(1);
    EXPECT_EQ(aClicks_, 1);
    Tap(BAt);  // the mouse alone still clicks
    EXPECT_EQ(bClicks_, 1);
}

TEST_F(PointerEventTest, ACanceledTouchAndAButtonHiddenBeforeTheReleaseAreNoClicks) {
    input().InjectTouch(0, TouchPhase::Began, AAt);
    Frames(1);
    input().InjectTouch(0, TouchPhase::Canceled, AAt);
    Frames(1);
    Press(AAt);
    // The press was valid, but its target is inactive by the time of the release. The single check
    // below covers this gesture and the canceled touch before it.
    Find("Canvas/A").SetActive(false);
    Release(AAt);
    EXPECT_EQ(aClicks_, 0);
}

}  // namespace
