/*
 * Plays the window protocol through the manager and checks which windows are open, which callers
 * wait on the stack and which events were raised. The scenarios share one parameterised body that
 * plays a case, lets it settle and compares the end state, so a new case is one more entry in the
 * table. The fixtures after it cover what an end state does not show, such as the order of
 * callbacks, the drawing order, the shield, the close button, keyboard focus and registration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "ui/WindowFixture.h"

using testsupport::WindowFixture;

namespace {

// One scenario of the window protocol, played on the windows A, B, C (the back key skips C) and
// "ExitGamePanel", registered in that order; then the windows settle for 0.3 s of game time.
struct ProtocolCase {
    // Also used as the suffix of the test's name, so it must be unique and consist of characters
    // that gtest accepts there, such as letters and digits.
    std::string name;
    std::function<void(WindowFixture&)> play;
    std::vector<std::string> shown;   // front-most first
    // The number of hidden callers waiting to return. Windows opened with an empty calling name
    // add nothing to it.
    int stack;
    std::vector<std::string> raised;  // the show/hide event: "+A" shows A, "-A" the last one hid
};

// gtest finds this function by the argument's type and prints the name in its messages instead of
// the bytes of the struct.
void PrintTo(const ProtocolCase& c, std::ostream* out) { *out << c.name; }

class WindowProtocol : public WindowFixture, public ::testing::WithParamInterface<ProtocolCase> {
protected:
    // C has its close sign set, and ExitGamePanel has to exist because the back key opens it when
    // it finds no other window to close.
    void SetUp() override { BuildCanvas({{"A"}, {"B"}, {"C", true}, {"ExitGamePanel"}}); }
};

TEST_P(WindowProtocol, ShowsTheWindowsStacksAndEventsOfTheScenario) {
    const ProtocolCase& c = GetParam();
    c.play(*this);
    // These 18 frames outlast the opening and closing animations. Before that a closing window can
    // still be active although IsShow is already false.
    Seconds(0.3);
    EXPECT_EQ(manager_.OpenWindowNames(), c.shown);
    EXPECT_EQ(manager_.StackCount(), c.stack);
    EXPECT_EQ(raised_, c.raised);
    // Settled: exactly the shown windows are active, with the shield behind them.
    for (Vexel::Windows* window : manager_.RegisteredWindows()) {
        EXPECT_EQ(window->gameObject().activeSelf(), window->IsShow) << window->gameObject().name();
    }
    EXPECT_EQ(ShieldActive(), !c.shown.empty());
    if (!c.shown.empty()) {
        EXPECT_EQ(manager_.GetShowedWindow(), &Window(c.shown.front()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, WindowProtocol,
    ::testing::Values(
        ProtocolCase{"OpenOne", [](WindowFixture& f) { f.Open("", "A"); }, {"A"}, 0, {"+A"}},
        ProtocolCase{"OpenAChildFromAShownWindow",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         // Opening B in A's name hides A and stacks it, hence "-A" before "+B" and
                         // a count of 1.
                         f.Open("A", "B");
                     },
                     {"B"}, 1, {"+A", "-A", "+B"}},
        ProtocolCase{"CloseTheChildAndTheParentReturns",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Open("A", "B");
                         f.Seconds(0.3);
                         // Closing B takes A off the stack and shows it again, so the count falls
                         // from 1 to 0 and "+A" follows "-B".
                         f.Close("B");
                     },
                     {"A"}, 0, {"+A", "-A", "+B", "-B", "+A"}},
        ProtocolCase{"BackKeyClosesTheChild",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Open("A", "B");
                         f.BackKey();
                     },
                     {"A"}, 0, {"+A", "-A", "+B", "-B", "+A"}},
        ProtocolCase{"BackKeySkipsAWindowWithCloseSignAndOpensTheExitWindow",
                     [](WindowFixture& f) {
                         f.Open("", "C");
                         // The key cannot close C, so it opens the exit window in front of it. C
                         // was not the caller and stays shown, so nothing is stacked.
                         f.BackKey();
                     },
                     {"ExitGamePanel", "C"}, 0, {"+C", "+ExitGamePanel"}},
        ProtocolCase{"BackKeyAgainClosesTheExitWindowOverCloseSign",
                     [](WindowFixture& f) {
                         f.Open("", "C");
                         f.BackKey();
                         // The exit window closes without a "-ExitGamePanel", because C is still
                         // shown and a hide is raised only when the last window goes.
                         f.BackKey();
                     },
                     {"C"}, 0, {"+C", "+ExitGamePanel"}},
        ProtocolCase{"BackKeyWithNothingOpenOpensTheExitWindow", [](WindowFixture& f) { f.BackKey(); },
                     {"ExitGamePanel"}, 0, {"+ExitGamePanel"}},
        ProtocolCase{"BackKeyTwiceWithNothingOpenClosesItAgain",
                     [](WindowFixture& f) {
                         f.BackKey();
                         // No other window is shown here, so closing the exit window does raise
                         // its hide event.
                         f.BackKey();
                     },
                     {}, 0, {"+ExitGamePanel", "-ExitGamePanel"}},
        ProtocolCase{"HideAllWindowClosesBothShownWindows",
                     [](WindowFixture& f) {
                         f.Open("", "C");
                         f.Open("", "A");
                         // Two windows close, but only C, the last to go, raises a hide event.
                         f.manager_.HideAllWindow();
                     },
                     {}, 0, {"+C", "+A", "-C"}},
        ProtocolCase{"HideAllWindowEmptiesTheStackSoNothingReturns",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Open("A", "B");
                         // If A were left on the stack, the closing of B would bring it back and
                         // add "+A".
                         f.manager_.HideAllWindow();
                     },
                     {}, 0, {"+A", "-A", "+B", "-B"}},
        ProtocolCase{"TheWindowShownLastIsInFrontWhateverTheRegistrationOrder",
                     [](WindowFixture& f) {
                         f.Open("", "B");
                         f.Open("", "A");
                         // B is registered after A, so going by registration the key would close
                         // B. It closes A, which was shown later, and raises no "-A" because B
                         // remains.
                         f.BackKey();
                     },
                     {"B"}, 0, {"+B", "+A"}},
        ProtocolCase{"ClosingAWindowThatIsNotShownLeavesTheStackAlone",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Open("A", "B");
                         // C is not open, so this call must neither take A off the stack nor raise
                         // an event.
                         f.Close("C");
                     },
                     {"B"}, 1, {"+A", "-A", "+B"}},
        ProtocolCase{"ClosedAndReopenedWithinThePopStaysShown",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Seconds(0.3);
                         f.Close("A");
                         // Only three frames into the close, its animation is still running. When
                         // it ends it must not switch off the window that has been opened again.
                         f.Seconds(0.05);
                         f.Open("", "A");
                     },
                     {"A"}, 0, {"+A", "-A", "+A"}},
        ProtocolCase{"AChildClosedAndReopenedWithinThePopKeepsItsParentStacked",
                     [](WindowFixture& f) {
                         f.Open("", "A");
                         f.Open("A", "B");
                         f.Seconds(0.3);
                         // The stack goes from 1 to 0 here as A returns, and back to 1 when A
                         // opens B again three frames later.
                         f.Close("B");
                         f.Seconds(0.05);
                         f.Open("A", "B");
                     },
                     {"B"}, 1, {"+A", "-A", "+B", "-B", "+A", "-A", "+B"}},
        ProtocolCase{"OpeningAShownWindowFromAnotherHidesAndStacksTheCaller",
                     [](WindowFixture& f) {
                         f.Open("", "B");
                         f.Open("", "A");
                         // B is already shown, so there is no second "+B". A is hidden and
                         // stacked, but without "-A", since B stays open.
                         f.Open("A", "B");
                     },
                     {"B"}, 1, {"+B", "+A"}}),
    [](const auto& info) { return info.param.name; });

class WindowBehaviour : public WindowFixture {
protected:
    void SetUp() override { BuildCanvas({{"A"}, {"B"}, {"ExitGamePanel"}}); }
};

TEST_F(WindowBehaviour, OperationsRunInProtocolOrderAndTheHiddenWindowEndsInactive) {
    Open("", "A");
    // Both callbacks run inside Open, before a frame has passed, whereas "Showed A" appears only
    // once the animation has ended.
    EXPECT_EQ(log_, (std::vector<std::string>{"UpdateUI A", "Showing A"}));
    Seconds(0.2);
    // The caller starts hiding before the called window updates. After that both animations run
    // together, and "Hided A" is logged ahead of "Showed B".
    Open("A", "B");
    Seconds(0.2);
    EXPECT_EQ(log_, (std::vector<std::string>{"UpdateUI A", "Showing A", "Showed A", "Hiding A", "UpdateUI B",
                                              "Showing B", "Hided A", "Showed B"}));
    Close("B");
    Seconds(0.2);
    // The parent refreshes itself on its way back.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "UpdateUI A"), 2);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Hided B"), 1);
}

TEST_F(WindowBehaviour, AReopenWithinThePopStillEndsTheCloseOnce) {
    Open("", "A");
    Seconds(0.3);
    Close("A");
    Seconds(0.05);
    Open("", "A");
    Seconds(0.3);
    // The interrupted close must still report its end, and just once, while "Showed A" is counted
    // for both openings.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Hided A"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Showed A"), 2);
    EXPECT_TRUE(Window("A").IsShow);
    EXPECT_TRUE(Find("Canvas/A").activeSelf());
}

TEST_F(WindowBehaviour, TheShownWindowIsDrawnLastAndGoesBackToItsPlaceWithTheCommentsInFront) {
    const size_t home = Find("Canvas/A").transform().GetSiblingIndex();
    Open("", "A");
    EXPECT_EQ(Find("Canvas/A").transform().GetSiblingIndex(), Find("Canvas").children().size() - 1);
    Seconds(0.3);
    Close("A");
    // No frame runs between Close and this check, so the window gets its old place back at once
    // and not at the end of its animation.
    EXPECT_EQ(Find("Canvas/A").transform().GetSiblingIndex(), home);
    Seconds(0.3);
    EXPECT_EQ(Find("Canvas/BulletBubble").transform().GetSiblingIndex(), Find("Canvas").children().size() - 1);
}

TEST_F(WindowBehaviour, TheShieldFadesInBehindTheWindowAndCatchesPresses) {
    Open("", "A");
    Seconds(0.3);
    EXPECT_NEAR(Get<platform::Image>("Canvas/ShieldPanel").alpha(), Vexel::Windows::ShieldAlpha, 1e-4);
    // This point is near a corner of the screen, outside the 600 by 600 window, so the shield is
    // the front-most thing to hit.
    EXPECT_EQ(events().Raycast({20, 20}), &Get<platform::Image>("Canvas/ShieldPanel"));
    Close("A");
    Seconds(0.3);
    EXPECT_NEAR(Get<platform::Image>("Canvas/ShieldPanel").alpha(), 0, 1e-4);
}

TEST_F(WindowBehaviour, TheCloseButtonClosesTheWindowATenthOfASecondAfterTheTap) {
    Open("", "A");
    Seconds(0.3);
    Tap("Canvas/A/Close");
    // The tap only starts the delay, so the window still counts as shown. The 0.1 s below are 6
    // frames.
    EXPECT_TRUE(Window("A").IsShow);
    Seconds(0.1);
    EXPECT_FALSE(Window("A").IsShow);
}

TEST_F(WindowBehaviour, AStrayShieldIsClearedInTheNextFrame) {
    Open("", "A");
    Open("A", "B");
    Seconds(0.3);
    Find("Canvas/B").SetActive(false);
    // B is now switched off behind the manager's back while the shield is on, and the next Update
    // has to repair that state.
    Find("Canvas/ShieldPanel").SetActive(true);
    raised_.clear();
    Frames(1);
    EXPECT_FALSE(ShieldActive());
    // The repair raises a single hide with an empty name, which leaves just the sign. It also
    // empties the stack, so A does not return.
    EXPECT_EQ(raised_, std::vector<std::string>{"-"});
    EXPECT_FALSE(Window("B").IsShow);
    EXPECT_EQ(manager_.StackCount(), 0);
}

TEST_F(WindowBehaviour, TheBackKeyIsIgnoredWhileATextFieldHasTheFocus) {
    auto& field = engine().CreateObject("Field", &Find("Canvas"));
    field.AddComponent<platform::InputField>();
    Frames(1);
    events().SetKeyboardFocus(&field);
    // An ASSERT, because without the focus the next check would say nothing about ignoring the
    // key.
    ASSERT_TRUE(events().HasKeyboardFocus());
    BackKey();
    EXPECT_TRUE(manager_.OpenWindowNames().empty());
    // The same key works once the focus is gone, which shows that the focus alone held it back.
    events().SetKeyboardFocus(nullptr);
    BackKey();
    EXPECT_EQ(manager_.OpenWindowNames(), std::vector<std::string>{"ExitGamePanel"});
}

TEST_F(WindowBehaviour, AnUnknownNameIsLoggedAndOpensNothing) {
    platform::LogCapture log;
    Open("", "A");
    // The unknown name is noticed before the caller is touched, so A stays shown and is not put on
    // the stack.
    EXPECT_EQ(manager_.ShowWindow("A", "NoSuchPanel"), nullptr);
    EXPECT_TRUE(log.Contains("NoSuchPanel"));
    EXPECT_EQ(manager_.OpenWindowNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(manager_.StackCount(), 0);
}

TEST_F(WindowBehaviour, TheShownHistoryListsEveryShowInOrder) {
    Open("", "A");
    Open("A", "B");
    Close("B");
    // The last "A" is its return after B closed: coming back from the stack counts as a show too.
    EXPECT_EQ(manager_.ShownHistory(), (std::vector<std::string>{"A", "B", "A"}));
}

// Has no SetUp that builds the canvas, because the test must start its log capture first: the
// messages it looks for are written while BuildCanvas registers the windows.
class WindowRegistration : public WindowFixture {};

TEST_F(WindowRegistration, AWindowWithoutItsCloseButtonIsSkippedAndTheOthersStillRegister) {
    platform::LogCapture log;
    // The broken window stands between the two others, so finding B proves that registration goes
    // on after a failure.
    BuildCanvas({{"A"}, {"Broken", false, false}, {"B"}});
    EXPECT_TRUE(log.Contains("HideButton is NUll"));
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_EQ(manager_.GetWindow("Broken"), nullptr);
    ASSERT_NE(manager_.GetWindow("B"), nullptr);
    // Registration leaves a window inactive until it is opened.
    EXPECT_FALSE(Find("Canvas/B").activeSelf());
    Open("", "B");
    EXPECT_EQ(manager_.OpenWindowNames(), std::vector<std::string>{"B"});
}

}  // namespace
