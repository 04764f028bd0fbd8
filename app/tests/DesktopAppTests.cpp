/*
 * Drives the whole desktop application with SDL events and watches what reaches the game. The
 * fixture opens a 360 by 640 window on a temporary save and plants a probe component that records
 * input, pauses and destruction. A test pushes events, lets the application handle them, steps one
 * frame and then reads the probe's records or the engine's device state. Open must come first,
 * since the event helpers need the window's id.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DesktopApp.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/TapTarget.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/TempDir.h"

using namespace desktop;

namespace {

// Writes down what the game's input state and lifecycle calls show it, frame by frame.
class Probe : public platform::Component {
public:
    // One frame's input, copied out because the engine's state changes with the next frame.
    struct Seen {
        std::vector<platform::Touch> touches;
        bool mouseDown = false;
        bool mouseUp = false;
        platform::Vec2 mouse;
        float scroll = 0;
        bool escape = false;
        bool backspace = false;
        std::string text;
    };
    std::vector<Seen> frames;
    std::vector<bool> pauses;
    bool destroyed = false;
    // Points to a flag outside the component, which can still be read after the component is gone.
    bool* destroyedFlag = nullptr;

    void OnUpdate() override {
        auto& input = *engine().Module<platform::Input>();
        frames.push_back({input.touches(), input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.mousePosition(),
                          input.mouseScrollDelta(), input.GetKeyDown(platform::Key::Escape),
                          input.GetKeyDown(platform::Key::Backspace), input.inputString()});
    }
    void OnPause(bool paused) override { pauses.push_back(paused); }
    void OnDestroy() override {
        if (destroyedFlag) *destroyedFlag = true;
    }
};

// Counts the taps that the engine delivers to the collider on the same object.
class TapProbe : public platform::Component, public platform::TapTarget {
public:
    int taps = 0;
    void OnColliderTap() override { ++taps; }
};

class DesktopAppTest : public ::testing::Test {
protected:
    // Saves into the fixture's own folder, so no test sees the player's save or that of another
    // test.
    AppOptions Options() {
        AppOptions options;
        options.data = SALON_TEST_DATA_DIR;
        options.save = save_.path();
        options.window = WindowSize{360, 640};
        options.frames = 1;
        return options;
    }
    void Open(AppOptions options) {
        app_ = std::make_unique<DesktopApp>(options);
        // The virtual display's pointer rests in the middle of the screen, over the window: take it
        // away so that only the events a test sends move the game's mouse.
        SDL_WarpMouseGlobal(0, 0);
        // The warp's motion event arrives with a delay. Waiting and then handling events uses it
        // up before the game starts.
        SDL_Delay(50);
        app_->HandleEvents();
        app_->Start();
        // A first frame runs before the probe is made, so the probe's records do not begin in the
        // middle of start-up.
        app_->StepFrames(1);
        auto& holder = app_->session().engine().CreateObject("Probe");
        // Keeps the probe alive when the game loads another scene.
        app_->session().engine().DontDestroyOnLoad(holder);
        probe_ = &holder.AddComponent<Probe>();
        app_->StepFrames(1);
        // Drops what the probe saw in its first frame, so that index 0 is the first frame a test
        // sends.
        probe_->frames.clear();
    }
    // Sends events as the window system would and runs one frame.
    void Frame(std::vector<SDL_Event> events) {
        for (auto& event : events) SDL_PushEvent(&event);
        // False means the application wants to quit, so a test of closing has to push its event
        // without this helper.
        ASSERT_TRUE(app_->HandleEvents());
        app_->StepFrames(1);
    }
    // Takes window coordinates counted from the top-left, as SDL reports them; the game sees y
    // turned over.
    SDL_Event Mouse(uint32_t type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = app_->window().id();
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = app_->window().id();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    SDL_Event WindowEvent(uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = app_->window().id();
        event.window.event = what;
        return event;
    }
    SDL_Event Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = app_->window().id();
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        return event;
    }
    platform::Engine& engine() { return app_->session().engine(); }

    // Declared before the application, so it is destroyed after it and the save folder outlives
    // its user.
    testsupport::TempDir save_;
    std::unique_ptr<DesktopApp> app_;
    // Owned by the engine's object, so it must not be used once the application has quit or been
    // replaced.
    Probe* probe_ = nullptr;
};

TEST_F(DesktopAppTest, TheMouseIsTheFirstTouchInPixelsFromTheBottomLeft) {
    Open(Options());
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 30, 40)});
    Frame({Mouse(SDL_MOUSEMOTION, 50, 100)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 60, 100)});
    ASSERT_EQ(probe_->frames.size(), 3u);
    const auto& press = probe_->frames[0];
    ASSERT_EQ(press.touches.size(), 1u);
    EXPECT_EQ(press.touches[0].fingerId, 0);
    EXPECT_EQ(press.touches[0].phase, platform::TouchPhase::Began);
    // The window is 640 high, so row 40 from the top is 600 from the bottom.
    EXPECT_EQ(press.touches[0].position, (platform::Vec2{30, 600}));
    EXPECT_TRUE(press.mouseDown);
    EXPECT_EQ(press.mouse, (platform::Vec2{30, 600}));
    const auto& drag = probe_->frames[1];
    ASSERT_EQ(drag.touches.size(), 1u);
    EXPECT_EQ(drag.touches[0].phase, platform::TouchPhase::Moved);
    // Going down from row 40 to row 100 is a move of -60 with y pointing up.
    EXPECT_EQ(drag.touches[0].deltaPosition, (platform::Vec2{20, -60}));
    const auto& release = probe_->frames[2];
    ASSERT_EQ(release.touches.size(), 1u);
    EXPECT_EQ(release.touches[0].phase, platform::TouchPhase::Ended);
    EXPECT_EQ(release.touches[0].position, (platform::Vec2{60, 540}));
    EXPECT_TRUE(release.mouseUp);
}

// A collider above the middle of the window (64 pixels per unit with the camera's size 5): world
// y 0.5 to 1.5 is window rows 224 to 288 from the top.
TEST_F(DesktopAppTest, AClickInTheWindowTapsTheColliderUnderIt) {
    Open(Options());
    auto& eye = engine().CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = {0, 0, -10};
    eye.AddComponent<platform::Camera>();
    auto& chair = engine().CreateObject("Chair");
    chair.transform().localPosition = {0, 1, 0};
    chair.AddComponent<platform::BoxCollider2D>().size = {2, 1};
    auto& probe = chair.AddComponent<TapProbe>();
    // Both objects must survive a scene load, or the clicks would have no camera or no target.
    engine().DontDestroyOnLoad(eye);
    engine().DontDestroyOnLoad(chair);
    Frame({});
    // Row 260 is 60 pixels above the middle, which is world y 0.94, and column 200 is x 0.31; both
    // lie within the collider.
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 200, 260)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 200, 260)});
    EXPECT_EQ(probe.taps, 1);
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 200, 380)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 200, 380)});
    EXPECT_EQ(probe.taps, 1) << "the mirror point below the middle is outside";
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 200, 260)});
    // Column 240 is world x 0.94, still over the collider, so it is the 40 pixel drag that
    // prevents the tap and not the place of release.
    Frame({Mouse(SDL_MOUSEMOTION, 240, 260)});
    Frame({Mouse(SDL_MOUSEBUTTONUP, 240, 260)});
    EXPECT_EQ(probe.taps, 1) << "dragged away";
}

TEST_F(DesktopAppTest, TheWindowTitleShowsTheWallet) {
    Open(Options());
    Frame({});
    // The amounts are those of a new game, which the empty temporary save guarantees.
    EXPECT_STREQ(SDL_GetWindowTitle(app_->window().handle()), "Beauty Salon - silver 200, gold 0, prestige 0");
}

TEST_F(DesktopAppTest, MovingTheMouseWithoutPressingIsNoTouch) {
    Open(Options());
    Frame({Mouse(SDL_MOUSEMOTION, 10, 10)});
    ASSERT_EQ(probe_->frames.size(), 1u);
    EXPECT_TRUE(probe_->frames[0].touches.empty());
    EXPECT_EQ(probe_->frames[0].mouse, (platform::Vec2{10, 630}));
}

TEST_F(DesktopAppTest, WheelKeysAndTypedTextReachTheGame) {
    Open(Options());
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = app_->window().id();
    wheel.wheel.y = 2;
    // Both wheel fields hold the same amount, so the result does not depend on which one is read.
    wheel.wheel.preciseY = 2;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = app_->window().id();
    // The two letters take two and three bytes in UTF-8, which shows that longer characters arrive
    // whole.
    SDL_strlcpy(typed.text.text, "Ж字", sizeof typed.text.text);
    Frame({wheel, Key(SDLK_ESCAPE), typed, Key(SDLK_BACKSPACE)});
    // An empty second frame shows that the wheel, key and text values last for one frame only.
    Frame({});
    ASSERT_EQ(probe_->frames.size(), 2u);
    EXPECT_EQ(probe_->frames[0].scroll, 2);
    EXPECT_TRUE(probe_->frames[0].escape);
    EXPECT_TRUE(probe_->frames[0].backspace);
    EXPECT_EQ(probe_->frames[0].text, "Ж字");
    EXPECT_EQ(probe_->frames[1].scroll, 0);
    EXPECT_FALSE(probe_->frames[1].escape);
    EXPECT_EQ(probe_->frames[1].text, "");
}

TEST_F(DesktopAppTest, MinimisingOrLosingFocusPausesTheGameUntilItComesBack) {
    Open(Options());
    const uint64_t before = engine().FrameCount();
    Frame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(app_->paused());
    // Frame asks for a step each time, yet the engine's count stands still while paused.
    EXPECT_EQ(engine().FrameCount(), before);
    Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_TRUE(app_->paused()) << "still without focus";
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(app_->paused());
    EXPECT_EQ(engine().FrameCount(), before + 1);
    // Two reasons to pause overlap here, but the game hears of one pause and one return.
    EXPECT_EQ(probe_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopAppTest, LosingFocusDuringAPressCancelsTheTouch) {
    Open(Options());
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 30, 40)});
    // Both events are handled before the next step, so the game runs on without a gap and still
    // has to see the press cancelled.
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    ASSERT_EQ(probe_->frames.size(), 2u);
    ASSERT_EQ(probe_->frames[1].touches.size(), 1u);
    EXPECT_EQ(probe_->frames[1].touches[0].phase, platform::TouchPhase::Canceled);
}

TEST_F(DesktopAppTest, ClosingTheWindowQuitsThroughTheDestructionCalls) {
    Open(Options());
    // Kept in the test because quitting destroys the probe.
    bool destroyed = false;
    probe_->destroyedFlag = &destroyed;
    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&close);
    EXPECT_FALSE(app_->HandleEvents());
    // Handling the close event only reports the wish to quit; the destruction calls come from this
    // one.
    app_->Quit();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(engine().Roots().empty());
}

TEST_F(DesktopAppTest, DebugOptionSetsTheStartUpObjectsDebugFlag) {
    AppOptions options = Options();
    options.debug = true;
    Open(options);
    ASSERT_NE(Vexel::GameManager::Instance(), nullptr);
    EXPECT_TRUE(Vexel::GameManager::Instance()->IsDebug);
}

TEST_F(DesktopAppTest, TheDeviceLanguageComesFromTheOptionOrElseTheLocale) {
    AppOptions options = Options();
    options.language = 41;
    Open(options);
    EXPECT_EQ(engine().device().language, 41);
    // Open builds the new application before it lets go of the old one, so the first is closed
    // here to keep the two from existing at once.
    app_.reset();

    // POSIX gives LC_ALL and LC_MESSAGES precedence over LANG, so they are set as well. Otherwise
    // the settings of the machine running the test could win.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "ru_RU.UTF-8", 1);
    Open(Options());
    // The same number that the code "ru" gives on the command line.
    EXPECT_EQ(engine().device().language, 30);
}

TEST_F(DesktopAppTest, TheScreenIsTheWindowsDrawnPixels) {
    Open(Options());
    const auto& device = engine().device();
    WindowSize pixels = app_->window().PixelSize();
    EXPECT_EQ(device.screenWidth, pixels.width);
    EXPECT_EQ(device.screenHeight, pixels.height);
    EXPECT_EQ(device.safeArea.width, float(pixels.width));
    EXPECT_EQ(device.platform, platform::PlatformKind::Desktop);
}

TEST_F(DesktopAppTest, F11TogglesFullScreen) {
    Open(Options());
    // SDL's desktop full-screen value includes the plain full-screen bit, so this is true for
    // either mode.
    auto fullScreen = [&] { return (SDL_GetWindowFlags(app_->window().handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    ASSERT_FALSE(fullScreen());
    Frame({Key(SDLK_F11)});
    EXPECT_TRUE(fullScreen());
    Frame({Key(SDLK_F11)});
    EXPECT_FALSE(fullScreen());
}

TEST_F(DesktopAppTest, ResizingTheWindowResizesTheGamesScreen) {
    Open(Options());
    SDL_SetWindowSize(app_->window().handle(), 300, 500);
    // The window system may apply the new size later, so empty frames handle its events until the
    // height arrives, giving up after 20 tries of at least 10 milliseconds.
    for (int i = 0; i < 20 && engine().device().screenHeight != 500; ++i) {
        SDL_Delay(10);
        Frame({});
    }
    EXPECT_EQ(engine().device().screenWidth, 300);
    EXPECT_EQ(engine().device().screenHeight, 500);
    EXPECT_EQ(engine().device().safeArea.height, 500);
}

}  // namespace
