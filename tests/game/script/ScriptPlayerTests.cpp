/*
 * Runs short scripts through ScriptPlayer and checks what the game received, how many frames were
 * played and the exact failure text. Script::Parse turns the text into lines; the player carries
 * them out through the engine's input and asks the TestHost for frames and pictures, while small
 * recording components in the scene note the taps, key presses and drags that arrive. FakeWindows
 * answers for the window system as long as a Scoped object keeps it in place. A line that fails
 * ends the run, and its message gives the file, the line, what was expected and what was found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/script/Script.h"
#include "game/script/ScriptPlayer.h"
#include "game/script/ScriptWindows.h"
#include "platform/Clock.h"
#include "platform/PlatformComponents.h"
#include "platform/StandardModules.h"
#include "platform/TapTarget.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandlers.h"
#include "support/EngineFixture.h"

using namespace Vexel;

namespace {

// Sits beside a collider in the scene and counts the taps delivered to it, so a test can tell a
// tap that reached the world from one the interface took.
class TapCounter : public platform::Component, public platform::TapTarget {
public:
    int taps = 0;
    void OnColliderTap() override { ++taps; }
};

class EscapeCounter : public platform::Component {
public:
    int presses = 0;
    void OnUpdate() override {
        // Asked once per update, so one count stands for one frame in which the key went down, not
        // for how long it was held.
        if (engine().Module<platform::Input>()->GetKeyDown(platform::Key::Escape)) ++presses;
    }
};

class DragRecorder : public platform::Component,
                     public platform::BeginDragHandler,
                     public platform::DragHandler,
                     public platform::EndDragHandler {
public:
    bool began = false, ended = false;
    platform::Vec2 moved;
    void OnBeginDrag(platform::PointerEventData&) override { began = true; }
    // Summing the deltas gives the whole way of the pointer, however many steps the drag is split
    // into.
    void OnDrag(platform::PointerEventData& pointer) override { moved = moved + pointer.delta; }
    void OnEndDrag(platform::PointerEventData&) override { ended = true; }
};

// Opens any window but "Missing" in front of the others.
class FakeWindows : public ScriptWindows {
public:
    std::vector<std::string> open, shown;
    std::vector<std::string> OpenWindows() const override { return open; }
    std::vector<std::string> WindowsShown() const override { return shown; }
    bool Open(const std::string& name) override {
        if (name == "Missing") return false;
        // The list runs from front to back, so a window just opened goes to its beginning, where
        // expect-window looks for the front one.
        open.insert(open.begin(), name);
        return true;
    }
};

// Frames of 1/60 s; pictures go to a list, or fail with `shotError`, or there is no screen.
class TestHost : public ScriptHost {
public:
    explicit TestHost(platform::Engine& engine) : engine_(engine) {}
    // Counts the frames a script asks for. Steps made directly on the engine are not included,
    // which lets the tests state exact numbers for each kind of line.
    void Frame() override {
        engine_.Step(1.0 / 60);
        ++frames;
    }
    bool Screenshot(const std::filesystem::path& file) override {
        // Comes before the screen check, so a set shotError throws even while hasScreen is false.
        // Returning false means that there is no screen, which the player does not treat as a
        // failure.
        if (!shotError.empty()) throw std::runtime_error(shotError);
        if (!hasScreen) return false;
        shots.push_back(file.string());
        return true;
    }
    int frames = 0;
    bool hasScreen = true;
    std::string shotError;
    std::vector<std::string> shots;

private:
    platform::Engine& engine_;
};

// A 1080 x 1920 screen; the camera shows world (0, 0) at its middle, 192 pixels a unit; the
// canvas is in pixels from the middle. In the world: a coin at (-2, 3) = pixel (156, 1536), a
// lamp at (2, 3) = (924, 1536) under the interface's banner, a plant without a collider and
// something far off the screen. In the interface: two "Button (1)", the first labelled, a text
// field, a pad that records drags, a mask hiding an item beyond its edge and a full-screen
// shield, off at first.
const char* PlayScene = R"json({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Coin", "position": [-2, 3, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TapCounter"}]},
  {"name": "Lamp", "position": [2, 3, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TapCounter"}]},
  {"name": "Plant", "position": [0, -3, 0]},
  {"name": "FarAway", "position": [40, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
  {"name": "Keys", "components": [{"type": "EscapeCounter"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "rect": {"sizeDelta": [400, 400]}, "children": [
      {"name": "Button (1)", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}],
       "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     "components": [{"type": "Text", "text": "<color=#FF0000>Open</color> now", "raycastTarget": false}]}]}]},
    {"name": "Other", "rect": {"sizeDelta": [200, 100], "anchoredPosition": [0, -300]}, "children": [
      {"name": "Button (1)", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Banner", "rect": {"sizeDelta": [400, 300], "anchoredPosition": [384, 576]}, "components": [{"type": "Image"}]},
    {"name": "Field", "rect": {"sizeDelta": [400, 80], "anchoredPosition": [0, 300]},
     "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Canvas/Field/Text"}],
     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]},
    {"name": "Pad", "rect": {"sizeDelta": [300, 300], "anchoredPosition": [-300, -600]},
     "components": [{"type": "Image"}, {"type": "DragRecorder"}]},
    {"name": "Viewport", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [300, -600]}, "components": [{"type": "RectMask"}],
     "children": [{"name": "Hidden Item", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [0, 200]},
                   "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Shield", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image"}, {"type": "Button"}]}]}]})json";

// Loads the scene above with its recording components and plays scripts against it. Button clicks
// are gathered in clicks_ by path, while taps and key presses are read from the components
// themselves.
class ScriptPlayerTest : public testsupport::EngineFixture {
protected:
    ScriptPlayerTest() : host_(engine()), windowsScope_(windows_) {
        platform::AddStandardModules(engine());
        platform::RegisterPlatformComponents(engine().registry());
        // The scene names these types, so they must be registered before LoadSceneNow builds its
        // objects.
        engine().registry().Register<TapCounter>("TapCounter");
        engine().registry().Register<EscapeCounter>("EscapeCounter");
        engine().registry().Register<DragRecorder>("DragRecorder");
        WriteData("Scenes/Main.json", PlayScene);
        engine().LoadSceneNow("Main");
        EXPECT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
        for (const char* button : {"Canvas/Panel/Button (1)", "Canvas/Other/Button (1)", "Canvas/Shield"}) {
            // The subscription is kept in a member so that the handler stays connected after the
            // loop. Capturing the pointer by value is enough, as it points to a string literal.
            clickSubscriptions_.push_back(Get<platform::Button>(button).onClick.Subscribe([this, button] {
                clicks_.push_back(button);
            }));
        }
        // Stepped on the engine and not through host_, so host_.frames is still 0 when the first
        // script begins.
        engine().Step(1.0 / 60);
    }

    // The path and the component must exist, as both pointers are dereferenced without a check.
    // Inactive objects are found too: the constructor reaches the shield this way while it is off.
    template <class T>
    T& Get(const std::string& path) {
        return *engine().FindPath(path)->GetComponent<T>();
    }
    int Clicks(const std::string& button) const { return int(std::count(clicks_.begin(), clicks_.end(), button)); }
    int Taps(const std::string& object) { return Get<TapCounter>(object).taps; }
    void ShowShield() { engine().FindPath("Canvas/Shield")->SetActive(true); }

    // The text is parsed under the name play.txt, which is why failures begin with it. Each call
    // makes a new player on the same engine, host and windows, so a second Play in a test goes on
    // from the state the first one left, frame count included.
    ScriptPlayer::Result Play(const std::string& text, std::optional<SceneName> start = std::nullopt) {
        return ScriptPlayer(engine(), host_).Play(Script::Parse(text, "play.txt"), start);
    }

    TestHost host_;
    FakeWindows windows_;
    // Declared after windows_, so it is built when the fake already exists and is destroyed before
    // it. The player is handed only the engine and the host and reaches the fake through this
    // scope.
    ScriptWindows::Scoped windowsScope_;
    std::vector<std::string> clicks_;
    std::vector<platform::Subscription> clickSubscriptions_;
};

TEST_F(ScriptPlayerTest, TapsReachInterfaceObjectsAndWorldCollidersThroughTheGamesInput) {
    // The first line picks its button by the parent's name. In the second, the bare name matches
    // two buttons and the index 1, counted from 0, takes the one under Other.
    const ScriptPlayer::Result result = Play(
        "tap \"Panel/Button (1)\"\n"
        "tap \"Button (1)\" 1\n"
        "# the label lets presses through to its button\n"
        "tap \"Panel/Button (1)/Label\"\n"
        "tap Coin\n");
    EXPECT_TRUE(result.passed) << result.failure;
    // The text has five lines, but the one starting with # is not counted.
    EXPECT_EQ(result.linesRun, 4);
    EXPECT_EQ(Clicks("Canvas/Panel/Button (1)"), 2);
    EXPECT_EQ(Clicks("Canvas/Other/Button (1)"), 1);
    EXPECT_EQ(Taps("Coin"), 1);
    EXPECT_EQ(host_.frames, 8);  // a press and a release each
}

// One tap line that must fail in the scene, with the shield switched on first where the case asks
// for it.
struct RefusedTap {
    std::string name;
    std::string line;
    bool shield;
    std::string message;  // what follows the line in the failure
};

// GoogleTest finds this overload when it prints a parameter, so a failing case shows its name and
// not the bytes of the struct.
void PrintTo(const RefusedTap& c, std::ostream* out) { *out << c.name; }

class ScriptPlayerRefusedTaps : public ScriptPlayerTest, public ::testing::WithParamInterface<RefusedTap> {};

// The line fails before anything is pressed, and the run stops there.
TEST_P(ScriptPlayerRefusedTaps, FailWithWhatWasExpectedAndWhatWasFound) {
    const RefusedTap& c = GetParam();
    if (c.shield) ShowShield();
    // The wait makes the tested line number 2, and the back after it would raise the Escape count
    // if the run went on past the failure.
    const ScriptPlayer::Result result = Play("wait 0.1\n" + c.line + "\nback\n");
    EXPECT_FALSE(result.passed);
    EXPECT_EQ(result.failure, "play.txt:2: " + c.line + ": " + c.message);
    // The wait and the failed line are counted, the back is not.
    EXPECT_EQ(result.linesRun, 2);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(Taps("Coin") + Taps("Lamp"), 0);
    EXPECT_EQ(Get<EscapeCounter>("Keys").presses, 0);
}

// The expected points follow from the scene, with (540, 960) as the middle. The lamp is at 540 + 2
// * 192 = 924 and 960 + 3 * 192 = 1536, and FarAway at 540 + 40 * 192 = 8220. The hidden item is
// at 540 + 300 = 840 and 960 - 600 + 200 = 560; it covers 510 to 610 in height, while its mask
// ends at 460.
INSTANTIATE_TEST_SUITE_P(
    Taps, ScriptPlayerRefusedTaps,
    ::testing::Values(
        RefusedTap{"UnderTheShield", "tap \"Panel/Button (1)\"", true,
                   "expected a tap at (540, 960) to reach \"Canvas/Panel/Button (1)\", found \"Canvas/Shield\" "
                   "(interface) taking it"},
        RefusedTap{"WorldUnderTheInterface", "tap Lamp", false,
                   "expected a tap at (924, 1536) to reach \"Lamp\", found \"Canvas/Banner\" (interface) taking it"},
        RefusedTap{"BeyondTheMask", "tap \"Hidden Item\"", false,
                   "expected a tap at (840, 560) to reach \"Canvas/Viewport/Hidden Item\", found nothing that takes a "
                   "tap there"},
        RefusedTap{"NoCollider", "tap Plant", false,
                   "expected a tap at (540, 384) to reach \"Plant\", found nothing that takes a tap there"},
        RefusedTap{"OffTheScreen", "tap FarAway", false,
                   "expected \"FarAway\" on the screen (1080x1920), found its centre at (8220, 960)"},
        RefusedTap{"NoSuchObject", "tap Close", false, "expected an active object matching \"Close\", found none"},
        RefusedTap{"OnlyInactive", "tap Shield", false, "expected an active object matching \"Shield\", found none"},
        RefusedTap{"IndexBeyondTheMatches", "tap \"Button (1)\" 2", false,
                   "expected match 2 (from 0) of \"Button (1)\" among active objects, found 2 in all"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScriptPlayerTest, TapPointGivesTheTapToWhateverTakesItThere) {
    ShowShield();
    // tap-point takes only the position from the named object and passes whoever gets the tap,
    // where tap demands that the object itself gets it. The shield therefore collects both taps,
    // the one aimed at the world included.
    const ScriptPlayer::Result shielded = Play("tap-point \"Panel/Button (1)\"\ntap-point Coin\n");
    EXPECT_TRUE(shielded.passed) << shielded.failure;
    EXPECT_EQ(Clicks("Canvas/Shield"), 2);
    EXPECT_EQ(Clicks("Canvas/Panel/Button (1)"), 0);
    EXPECT_EQ(Taps("Coin"), 0);

    engine().FindPath("Canvas/Shield")->SetActive(false);
    // Nothing takes a tap at the place of the hidden item, and the line still passes.
    EXPECT_TRUE(Play("tap-point Lamp\ntap-point \"Hidden Item\"\ntap-point Coin\n").passed);
    EXPECT_EQ(Taps("Lamp"), 0);  // the banner keeps it
    EXPECT_EQ(Taps("Coin"), 1);
}

TEST_F(ScriptPlayerTest, DragPressesOnTheObjectMovesByScreenPointsWithYDownwardsAndReleases) {
    const ScriptPlayer::Result result = Play("drag Pad 120 80\n");
    EXPECT_TRUE(result.passed) << result.failure;
    const DragRecorder& pad = Get<DragRecorder>("Canvas/Pad");
    EXPECT_TRUE(pad.began);
    EXPECT_TRUE(pad.ended);
    EXPECT_FLOAT_EQ(pad.moved.x, 120);
    // The script counts y downwards and the pointer upwards, so 80 points down arrive as -80.
    EXPECT_FLOAT_EQ(pad.moved.y, -80);
    // The movement is spread over DragSteps frames; the other two are for the press and the
    // release, as with a tap.
    EXPECT_EQ(host_.frames, ScriptPlayer::DragSteps + 2);
}

TEST_F(ScriptPlayerTest, TextIsTypedIntoTheFocusedFieldAndNeedsOne) {
    const ScriptPlayer::Result unfocused = Play("text abc\n");
    EXPECT_EQ(unfocused.failure, "play.txt:1: text abc: expected a text field with the keyboard focus, found none");

    // The tap gives the field the focus that the run above lacked. The second text line adds to
    // what is already there, and expect-text looks for a part of the text, so "there!" is found
    // across the two typed pieces.
    const ScriptPlayer::Result typed = Play("tap Field\ntext \"hello there\"\ntext \"!\"\nexpect-text Field \"there!\"\n");
    EXPECT_TRUE(typed.passed) << typed.failure;
    EXPECT_EQ(Get<platform::InputField>("Canvas/Field").text(), "hello there!");
}

TEST_F(ScriptPlayerTest, BackPressesTheBackKeyOncePerLine) {
    EXPECT_TRUE(Play("back\nback\n").passed);
    EXPECT_EQ(Get<EscapeCounter>("Keys").presses, 2);
    // A back line takes one frame, where a tap takes two, and the second back still reaches the
    // game as a new key press.
    EXPECT_EQ(host_.frames, 2);
}

TEST_F(ScriptPlayerTest, WaitPlaysGameTimeAndClockMovesTheDeviceClockWithoutPlayingFrames) {
    const platform::DateTime start = platform::DateTime::FromParts(2026, 3, 7, 10, 0, 0);
    platform::Engine* game = &engine();
    // Taken before the clock is replaced, because the engine has already played the set-up frame
    // and its time is not 0.
    const double begin = engine().Time();
    // This clock follows game time from start, so played frames move it as well as the clock lines
    // do.
    engine().SetClock(std::make_unique<platform::GameTimeClock>(start, [game] { return game->Time(); }));

    EXPECT_TRUE(Play("clock 3600\n").passed);
    EXPECT_EQ(host_.frames, 0);
    EXPECT_NEAR(engine().clock().Now().SecondsSince(start), begin + 3600, 1e-3);

    // The second run puts the clock on from where the first left it.
    EXPECT_TRUE(Play("wait 1.5\nclock 86400\nwait 0\n").passed);
    // 1.5 s at 60 frames a second make 90 frames; the clock line and the wait of 0 add none.
    EXPECT_EQ(host_.frames, 90);
    EXPECT_NEAR(engine().Time() - begin, 1.5, 1e-9);
    // The jumps of both runs add up with the time played: 1.5 + 3600 + 86400 = 90001.5 s after
    // begin.
    EXPECT_NEAR(engine().clock().Now().SecondsSince(start), begin + 1.5 + 3600 + 86400, 1e-3);
}

struct Expectation {
    std::string name;
    std::string line;
    std::string failure;  // what follows the line; empty when the line holds
};

void PrintTo(const Expectation& c, std::ostream* out) { *out << c.name; }

class ScriptPlayerExpectations : public ScriptPlayerTest, public ::testing::WithParamInterface<Expectation> {};

TEST_P(ScriptPlayerExpectations, HoldOrSayWhatWasFound) {
    const Expectation& c = GetParam();
    // The front window comes first, so SettingPanel is the one expect-window accepts and MainPanel
    // lies behind it.
    windows_.open = {"SettingPanel", "MainPanel"};
    const ScriptPlayer::Result result = Play(c.line);
    EXPECT_EQ(result.passed, c.failure.empty());
    EXPECT_EQ(result.failure, c.failure.empty() ? "" : "play.txt:1: " + c.line + ": " + c.failure);
    // These checks look at the present state and play no frame, whether they hold or fail.
    EXPECT_EQ(host_.frames, 0);
}

// For expect-over, the panel is 400 x 400 around (540, 960) and so reaches from (340, 760) to
// (740, 1160). The button under Other has its centre at (540, 960 - 300 = 660), which is below
// that box, while the one in the panel has the panel's own centre.
INSTANTIATE_TEST_SUITE_P(
    Checks, ScriptPlayerExpectations,
    ::testing::Values(
        // The text shown, without its colour tags, in the object or below it.
        Expectation{"TextBelowTheObject", "expect-text \"Panel/Button (1)\" \"Open now\"", ""},
        Expectation{"TextNotShown", "expect-text \"Panel/Button (1)\" color",
                    "expected a text containing \"color\" on \"Canvas/Panel/Button (1)\", found \"Open now\""},
        Expectation{"NoTextAtAll", "expect-text Coin 5", "expected a text containing \"5\" on \"Coin\", found no text"},
        Expectation{"ActiveThoughMasked", "expect-active \"Hidden Item\"", ""},
        Expectation{"InactiveExpectedActive", "expect-active Shield",
                    "expected \"Canvas/Shield\" active, found inactive"},
        Expectation{"Inactive", "expect-inactive Canvas/Shield", ""},
        Expectation{"ActiveExpectedInactive", "expect-inactive Coin", "expected \"Coin\" inactive, found active"},
        // A misspelt path never passes for an inactive object.
        Expectation{"InactiveButMissing", "expect-inactive Sheild",
                    "expected an object matching \"Sheild\", found none"},
        // A centre inside another node's screen box: a marker over what it marks.
        Expectation{"CentreOverTheNode", "expect-over \"Panel/Button (1)\" Canvas/Panel", ""},
        Expectation{"CentreOutsideTheNode", "expect-over \"Other/Button (1)\" Canvas/Panel",
                    "expected a centre inside \"Canvas/Panel\" from (340, 760) to (740, 1160), found the centre at "
                    "(540, 660)"},
        Expectation{"FrontWindow", "expect-window SettingPanel", ""},
        Expectation{"WindowBehind", "expect-window MainPanel",
                    "expected the front window MainPanel, found the windows SettingPanel, MainPanel"},
        Expectation{"WindowsOpen", "expect-no-window",
                    "expected no window open, found the windows SettingPanel, MainPanel"}),
    [](const auto& info) { return info.param.name; });

using ScriptPlayerWithoutWindows = testsupport::EngineFixture;

// No ScriptWindows is in scope here, and the player takes that as no window open: expect-no-window
// holds, while the other two lines fail with an ordinary message.
TEST_F(ScriptPlayerWithoutWindows, NoWindowIsOpen) {
    // The plain fixture does not go through AddStandardModules as ScriptPlayerTest does, so the
    // input module is added by hand before a player is made.
    engine().AddModule(std::make_unique<platform::Input>());
    TestHost host(engine());
    EXPECT_TRUE(ScriptPlayer(engine(), host).Play(Script::Parse("expect-no-window\n", "w.txt")).passed);
    EXPECT_EQ(ScriptPlayer(engine(), host).Play(Script::Parse("expect-window MainPanel\n", "w.txt")).failure,
              "w.txt:1: expect-window MainPanel: expected the front window MainPanel, found no window open");
    EXPECT_EQ(ScriptPlayer(engine(), host).Play(Script::Parse("open-window MainPanel\n", "w.txt")).failure,
              "w.txt:1: open-window MainPanel: expected the window MainPanel to open, found it did not open (no "
              "window open)");
}

TEST_F(ScriptPlayerTest, OpenWindowOpensItThroughTheWindowsAndFailsWhenItDoesNotOpen) {
    const ScriptPlayer::Result opened = Play("open-window DialogPanel\nexpect-window DialogPanel\n");
    EXPECT_TRUE(opened.passed) << opened.failure;
    EXPECT_EQ(windows_.open, (std::vector<std::string>{"DialogPanel"}));
    // The fake refuses this name. The windows belong to the fixture, so the DialogPanel opened by
    // the first run is still there and is listed in the message.
    EXPECT_EQ(Play("open-window Missing\n").failure,
              "play.txt:1: open-window Missing: expected the window Missing to open, found it did not open (the "
              "windows DialogPanel)");
}

TEST_F(ScriptPlayerTest, ScreenshotsGoToTheHostAndAreSkippedWithoutAScreen) {
    EXPECT_TRUE(Play("screenshot shots/a.png\n").passed);
    EXPECT_EQ(host_.shots, std::vector<std::string>{"shots/a.png"});

    host_.hasScreen = false;
    // Without a screen the line passes and leaves no picture; the back after it shows that the run
    // went on.
    EXPECT_TRUE(Play("screenshot b.png\nback\n").passed);
    EXPECT_EQ(Get<EscapeCounter>("Keys").presses, 1);

    // The exception does not leave Play: its text becomes the last part of the line's failure.
    host_.shotError = "disk full";
    EXPECT_EQ(Play("screenshot c.png\n").failure,
              "play.txt:1: screenshot c.png: expected a picture of the screen in c.png, found disk full");
}

TEST_F(ScriptPlayerTest, TheScriptWaitsForItsStartSceneAndGivesUpAfterTwoMinutesOfGameTime) {
    // The scene is there: its first frame, then the line's.
    const ScriptPlayer::Result already = Play("back\n", SceneName::Main);
    EXPECT_TRUE(already.passed) << already.failure;
    EXPECT_EQ(host_.frames, 2);

    // The Test scene never comes, so the wait runs out. At 60 frames a second, 120 s of game time
    // are about 7200 frames, played without waiting for real time.
    const ScriptPlayer::Result never = Play("back\n", SceneName::Test);
    EXPECT_EQ(never.failure, "play.txt: expected the scene \"Test\" within 120 s of game time, found the scene \"Main\"");
    // The failure comes before the first line, which is also why its message has a file name but
    // no line number.
    EXPECT_EQ(never.linesRun, 0);
    // Still the single press of the first run, as the second script never got to its back line.
    EXPECT_EQ(Get<EscapeCounter>("Keys").presses, 1);
}

}  // namespace
