/*
 * Runs one game session in an SDL window, from opening the window to the exit code. Run starts the
 * session, then either plays free frames or hands a script to ScriptedFrames, which calls the same
 * HandleEvents, StepFrames and Draw. Window events, signals and the game's own quit request only
 * set quitAsked_; the loops notice it through HandleEvents, and Quit then ends the session once.
 * While paused, frames are still drawn but the game is not stepped.
 */
#include "DesktopApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "RunReport.h"
#include "ScriptedFrames.h"
#include "audio/SoundLog.h"
#include "core/BeanManager.h"
#include "game/Scenario.h"
#include "game/script/ScriptPlayer.h"
#include "game/script/WindowManagerScriptWindows.h"
#include "platform/audio/AudioSystem.h"
#include "platform/LanguageCodes.h"
#include "platform/Log.h"
#include "platform/services/PlatformServices.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// An unset variable becomes an empty view, because a string_view must not be built from a null
// pointer.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int DeviceLanguage(const AppOptions& options) {
    if (options.language) return *options.language;
    return platform::LanguageFromLocale(Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}

// The save folder is passed separately because it may be the temporary one rather than
// options.save. The scenario is loaded before the session is made, so an unreadable one throws
// with no session open.
std::unique_ptr<Vexel::GameSession> OpenSession(const AppOptions& options, const std::filesystem::path& save) {
    Vexel::GameSessionOptions session;
    session.dataDir = options.data;
    session.saveDir = save;
    session.device.language = DeviceLanguage(options);
    session.debug = options.debug;
    if (options.scenario) session.presetKeys = Vexel::Scenario::Load(*options.scenario, Vexel::Scenario::DefaultFolder());
    return std::make_unique<Vexel::GameSession>(std::move(session));
}

std::optional<Vexel::Script> ScriptOf(const AppOptions& options) {
    if (!options.script) return std::nullopt;
    return Vexel::Script::Load(*options.script);
}

// The folder is built in place inside the optional, so it is neither copied nor moved.
std::optional<platform::TemporaryFolder> TemporarySaveOf(const AppOptions& options) {
    if (!options.temporarySave) return std::nullopt;
    return std::optional<platform::TemporaryFolder>(std::in_place, "salon-scenario");
}

// Reuses the engine's input module when there is one, so the bridge and the game share the same
// input state.
platform::Input& InputOf(platform::Engine& engine) {
    if (auto* input = engine.Module<platform::Input>()) return *input;
    return engine.AddModule(std::make_unique<platform::Input>());
}

}  // namespace

// Members are built in the order the header declares them, and that order matters. The script is
// read and the temporary folder made before SDL opens a window, the session needs the folder, and
// the input bridge and renderer need both session and window. Destruction runs in reverse, so the
// session is gone before the window and the temporary folder.
DesktopApp::DesktopApp(const AppOptions& options)
    : options_(options),
      script_(ScriptOf(options)),
      temporarySave_(TemporarySaveOf(options)),
      window_("Beauty Salon", options.window, !options.frames && !options.script),
      session_(OpenSession(options, temporarySave_ ? temporarySave_->path() : options.save)),
      input_(InputOf(session_->engine()), window_),
      renderer_(window_.renderer(),
                ArtLibrary(platform::ArtTable::Load(session_->engine().resources()), options.art)),
      pacer_(Vexel::GameSession::FrameSeconds, MaxCatchUpFrames) {
    std::unique_ptr<platform::AudioBackend> backend = MixerAudio::Open();
    // The pointer is taken before ownership moves to the audio system. It stays null when there is
    // no MixerAudio backend, so each use has to check it.
    mixer_ = dynamic_cast<MixerAudio*>(backend.get());
    platform::AudioSystem::Of(session_->engine()).SetBackend(std::move(backend));
    ConnectHost();
    // The device gets its real pixel size here, before Start runs the session.
    UpdateScreenSize();
    // Makes SDL send the SDL_TEXTINPUT events that InputBridge passes on as typed text.
    SDL_StartTextInput();
}

// Covers the ways out that skip the call in Run, such as an exception; after a normal run quit_ is
// already set and this does nothing.
DesktopApp::~DesktopApp() { Quit(); }

void DesktopApp::ConnectHost() {
    auto& host = platform::PlatformServices::Of(session_->engine());
    host.SetHostCall([](std::string_view method, std::string_view argument) {
        if (method != "copyTextToClipboard") return false;
        // The copy into a std::string gives SDL the terminating zero that a string_view does not
        // promise.
        return SDL_SetClipboardText(std::string(argument).c_str()) == 0;
    });
    // The window closes at the end of this frame, through the same final save as closing it.
    host.SetQuit([this] { quitAsked_ = true; });
}

void DesktopApp::Start() {
    session_->Start();
}

int DesktopApp::Run() {
    Start();
    const bool passed = script_ ? PlayScript(*script_) : PlayFrames();
    if (options_.soundLog) {
        if (mixer_) {
            WriteSoundLog(*mixer_, *options_.soundLog);
        } else {
            platform::Log::Warning("--sound-log: there is no sound device, so nothing was played");
        }
    }
    // Quitting comes before the reports and the exit code, so an error counted while the session
    // quits still makes the program return 1.
    Quit();
    if (options_.stats) {
        std::fputs(RunReport(timings_, renderer_.Counts().placeholders).c_str(), stdout);
        if (options_.compareArt) std::fputs(ArtCostReport(timings_, placeholderTimings_).c_str(), stdout);
    }
    return passed && session_->engine().ErrorCount() == 0 ? 0 : 1;
}

bool DesktopApp::PlayFrames() {
    long framesDrawn = 0;
    Clock::time_point last = Clock::now();
    while (HandleEvents()) {
        // Taken after HandleEvents, so a paused wait there does not count as work in the frame's
        // timing.
        const Clock::time_point begin = Clock::now();
        // A fixed run plays exactly one game frame per displayed frame, however long each took, so
        // its length in game time does not depend on the machine's speed. Otherwise the pacer
        // turns the time since the last frame into a number of steps.
        StepFrames(options_.frames ? 1 : pacer_.Advance(Seconds(begin - last)));
        last = begin;
        // The last frame, the one a screenshot keeps, is always drawn with the art.
        const bool withoutArt = options_.compareArt && framesDrawn % 2 == 0 &&
                                !(options_.frames && framesDrawn + 1 >= *options_.frames);
        // With --compare-art and --frames 5, counting from 0, frames 0 and 2 are drawn without the
        // art and 1, 3 and 4 with it.
        renderer_.SetArtEnabled(!withoutArt);
        Draw();
        ++framesDrawn;
        const bool done = options_.frames && framesDrawn >= *options_.frames;
        // Saved before Present, because SDL does not promise the back buffer's contents
        // afterwards.
        if (done && options_.screenshot) window_.SavePng(*options_.screenshot);
        (withoutArt ? placeholderTimings_ : timings_).Add(Seconds(Clock::now() - begin));
        // Presenting comes after the timing is taken, which keeps the wait for the display out of
        // the figures.
        window_.Present();
        if (done) break;
    }
    return true;
}

bool DesktopApp::PlayScript(const Vexel::Script& script) {
    Vexel::WindowManagerScriptWindows windows;
    Vexel::ScriptWindows::Scoped windowsForScript(windows);
    ScriptedFrames frames(*this);
    const Vexel::ScriptPlayer::Result result =
        Vexel::ScriptPlayer(session_->engine(), frames).Play(script, Vexel::SceneName::Main);
    if (!result.passed) std::fprintf(stderr, "salon: %s\n", result.failure.c_str());
    return result.passed;
}

bool DesktopApp::HandleEvents() {
    // A paused game has nothing to show that changes: wait for the window instead of spinning.
    if (paused_) SDL_WaitEventTimeout(nullptr, 100);
    // The wait above was given no event to fill, so it left whatever arrived in the queue for this
    // loop to read.
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // The signal handler can only set a flag; here it joins the same path as closing the window.
    // The wait of at most 100 ms keeps this check going while paused.
    if (signals_.Requested()) quitAsked_ = true;
    return !quitAsked_;
}

void DesktopApp::Handle(const SDL_Event& event) {
    // The bridge claims each key press, but presses go on to the switch as well, so that F11 can
    // toggle full screen. Repeats are ignored there, or holding F11 would keep flipping the
    // window.
    if (input_.Handle(event) && event.type != SDL_KEYDOWN) return;
    switch (event.type) {
        case SDL_QUIT: quitAsked_ = true; break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) window_.ToggleFullscreen();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window_.id()) HandleWindowEvent(event.window);
            break;
        default: break;
    }
}

void DesktopApp::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            // The button may be released outside the window, where no event would arrive to end
            // the drag.
            input_.CancelTouch();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
        case SDL_WINDOWEVENT_CLOSE: quitAsked_ = true; break;
        default: break;
    }
    UpdatePause();
}

// Either cause is enough to pause, so regaining focus while still minimised changes nothing. Once
// quit_ is set the session is left alone.
void DesktopApp::UpdatePause() {
    const bool paused = minimised_ || !focused_;
    if (paused == paused_ || quit_) return;
    paused_ = paused;
    session_->SetPaused(paused);
    if (mixer_) mixer_->PauseAll(paused);
    // Time spent away is not caught up.
    if (!paused) pacer_.Reset();
}

void DesktopApp::UpdateScreenSize() {
    WindowSize pixels = window_.PixelSize();
    platform::DeviceInfo& device = session_->engine().device();
    device.screenWidth = pixels.width;
    device.screenHeight = pixels.height;
    // The whole window is usable, so the safe area covers all of it.
    device.safeArea = {0, 0, float(pixels.width), float(pixels.height)};
}

void DesktopApp::StepFrames(int count) {
    if (paused_ || quit_) return;
    for (int i = 0; i < count; ++i) session_->Step();
    if (count > 0) ShowWalletInTitle();
}

// The title is sent to the window only when its text has changed, since this runs after every
// displayed frame that stepped the game.
void DesktopApp::ShowWalletInTitle() {
    const Vexel::BeanManager* state = Vexel::BeanManager::Instance();
    if (!state) return;
    const std::string title = "Beauty Salon - silver " + std::to_string(state->GetPlayerSilver()) + ", gold " +
                              std::to_string(state->GetPlayerGold()) + ", prestige " +
                              std::to_string(state->GetPlayerPrestige());
    if (title == title_) return;
    title_ = title;
    window_.SetTitle(title_);
}

void DesktopApp::Draw() { renderer_.Draw(session_->engine(), window_.PixelSize()); }

void DesktopApp::Quit() {
    if (quit_) return;
    // Set before the session quits, so a call arriving during that quit returns at once.
    quit_ = true;
    session_->Quit();
}

}  // namespace desktop
