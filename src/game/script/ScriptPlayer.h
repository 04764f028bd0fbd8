#pragma once
#include <optional>
#include <string>

#include "core/SceneName.h"
#include "game/script/Script.h"
#include "game/script/ScriptHost.h"
#include "game/script/TapProbe.h"
#include "platform/input/InputDriver.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace Vexel {

// Plays a script through the game's real input, frame by frame, as a player would, and checks
// what the player would see. A failed line ends the run with a message naming the line, what it
// expected and what it found.
//
// Taps and drags press the mouse's left button. "open-window" opens a window by name, as the
// game's own openers do, for windows whose opener the salon does not have yet. Paths pick among active objects, except that
// expect-active and expect-inactive look at inactive objects too (so both name the same object).
class ScriptPlayer {
public:
    struct Result {
        bool passed = true;
        std::string failure;
        // Command lines run, the failing one included.
        int linesRun = 0;
    };

    // Frames of a drag between its press and its release.
    static constexpr int DragSteps = 10;
    // Game seconds the start scene may take to come.
    static constexpr double SceneTimeout = 120;

    ScriptPlayer(platform::Engine& engine, ScriptHost& host);

    // Plays frames until `startScene` is the active scene and then its first frame (none: starts
    // at once), then the lines.
    Result Play(const Script& script, std::optional<SceneName> startScene = std::nullopt);

private:
    void WaitForScene(const std::string& scene);
    void Run(const ScriptLine& line);
    void Wait(double seconds);
    void MoveClock(double seconds);
    void Tap(const ScriptLine& line, bool checkTaker);
    void Drag(const ScriptLine& line);
    void Scroll(float steps);
    void Type(const std::string& text);
    void OpenWindow(const std::string& name);
    void ExpectWindow(const std::string& name) const;
    void ExpectNoWindow() const;
    void ExpectText(const ScriptLine& line) const;
    void ExpectPicture(const ScriptLine& line) const;
    void ExpectActive(const ScriptLine& line, bool active) const;
    // The object's centre on the screen lies inside the first active interface node matching the target path.
    void ExpectOver(const ScriptLine& line) const;
    void Screenshot(const std::string& file);

    // The N-th match of the line's path; fails when there is none.
    platform::GameObject& Find(const ScriptLine& line, bool includeInactive) const;
    platform::Vec2 ScreenCentre(platform::GameObject& object) const;

    platform::Engine& engine_;
    ScriptHost& host_;
    platform::InputDriver input_;
    TapProbe probe_;
};

}  // namespace Vexel
