#pragma once
#include <memory>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "InputBridge.h"
#include "QuitSignals.h"
#include "SdlLibraries.h"
#include "Window.h"
#include "audio/MixerAudio.h"
#include "game/GameSession.h"
#include "game/script/Script.h"
#include "platform/FramePacer.h"
#include "platform/FrameTimings.h"
#include "platform/TemporaryFolder.h"
#include "render/SceneRenderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace desktop {

// The game in a window: one game session stepped at fixed frames of 1/60 s of game time (at most
// four to catch up per displayed frame), drawn every displayed frame, fed with the window's input.
// Minimising or losing focus pauses the game (its full save), coming back resumes it; closing
// the window or SIGINT/SIGTERM quits through the destruction save. With a script it plays the
// script one game frame per displayed frame and ends with it.
class DesktopApp {
public:
    static constexpr int MaxCatchUpFrames = 4;

    // Throws when there is no window system, the save folder cannot hold a saved game, or the
    // scenario or the script cannot be read.
    explicit DesktopApp(const AppOptions& options);
    ~DesktopApp();

    // Runs until quitting or the end of a fixed run; returns the exit code.
    int Run();

    // The parts of a run, for tests that drive the window themselves.
    void Start();
    // Handles the events waiting; false once quitting was asked for.
    bool HandleEvents();
    void StepFrames(int count);
    void Draw();
    void Quit();

    Vexel::GameSession& session() { return *session_; }
    Window& window() { return window_; }
    // None when there is no sound device.
    MixerAudio* mixer() { return mixer_; }
    bool paused() const { return paused_; }

private:
    // The run's frames until quitting or the end of a fixed run; true.
    bool PlayFrames();
    // The script's frames; whether every line held (a failure is printed).
    bool PlayScript(const Vexel::Script& script);
    // The clipboard and quitting, which the game asks of its host.
    void ConnectHost();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdatePause();
    void UpdateScreenSize();
    // The wallet in the window title, so a player sees earnings before the game's own counters exist.
    void ShowWalletInTitle();

    AppOptions options_;
    std::optional<Vexel::Script> script_;
    std::optional<platform::TemporaryFolder> temporarySave_;
    QuitSignals signals_;
    SdlLibraries sdl_;
    Window window_;
    std::unique_ptr<Vexel::GameSession> session_;
    MixerAudio* mixer_ = nullptr;  // owned by the engine's audio system
    InputBridge input_;
    SceneRenderer renderer_;
    platform::FramePacer pacer_;
    platform::FrameTimings timings_;
    // The frames drawn without the art in a cost comparison.
    platform::FrameTimings placeholderTimings_;
    bool minimised_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool quitAsked_ = false;
    bool quit_ = false;
    std::string title_;
};

}  // namespace desktop
