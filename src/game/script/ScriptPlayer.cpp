/*
 * Plays the lines of a parsed script against a running engine, one after another, and stops at the
 * first that fails. Play turns a failure into a Result; below it, a command passes by returning
 * and fails by throwing a LineFailure. The game moves on through the host's Frame, which the waits
 * and the key, wheel and text commands call and which is also handed to the input driver. Commands
 * that act on an object look it up afresh through Find, so no object pointer is carried from one
 * line to the next.
 */
#include "game/script/ScriptPlayer.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Utils.h"
#include "game/script/ScriptWindows.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace Vexel {
namespace {

// What a line expected and what it found instead.
struct LineFailure {
    // Both texts are fragments: Play puts "expected " before the first and ", found " between
    // them.
    std::string expected;
    std::string found;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Rounds to whole points for messages: 12.6 and 3.2 give "(13, 3)".
std::string PointText(platform::Vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
    return text;
}

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Passes when the object, or one below it, shows through an enabled T what contains `wanted`;
// `shown` reads what one T shows, nothing when it shows nothing.
template <class T, class Shown>
void ExpectShownBelow(platform::GameObject& object, const std::string& wanted, const std::string& what,
                      const char* nothing, Shown shown) {
    std::vector<T*> components;
    object.CollectComponentsInChildren(components);
    std::vector<std::string> seen;
    for (const T* component : components) {
        // A disabled component neither satisfies the line nor appears in the list of what was
        // seen.
        if (!component->enabled()) continue;
        const std::optional<std::string> value = shown(*component);
        if (!value) continue;
        // A case-sensitive substring test that stops at the first hit. An empty wanted text is
        // found in any shown value, so the line then passes as soon as one component shows
        // something.
        if (value->find(wanted) != std::string::npos) return;
        seen.push_back(Quoted(*value));
    }
    throw LineFailure{what + Quoted(wanted) + " on " + Quoted(object.Path()), seen.empty() ? nothing : NameList(seen)};
}

}  // namespace

// The callback holds a reference to the host, so the host must outlive this player.
ScriptPlayer::ScriptPlayer(platform::Engine& engine, ScriptHost& host)
    : engine_(engine), host_(host), input_(engine, [&host] { host.Frame(); }), probe_(engine) {}

ScriptPlayer::Result ScriptPlayer::Play(const Script& script, std::optional<SceneName> startScene) {
    Result result;
    // Stays null while the start scene is awaited, so a failure there names the script without a
    // line.
    const ScriptLine* current = nullptr;
    auto fail = [&](const std::string& what) {
        result.passed = false;
        result.failure = script.name() + (current ? ":" + std::to_string(current->number) + ": " + current->source : "") +
                         ": " + what;
    };
    try {
        if (startScene) WaitForScene(Utils::GetNameFromEnum(*startScene).value());
        for (const ScriptLine& line : script.lines()) {
            current = &line;
            // Counted before the line runs, so linesRun includes the line that failed.
            ++result.linesRun;
            Run(line);
        }
    } catch (const LineFailure& failure) {
        fail("expected " + failure.expected + ", found " + failure.found);
    } catch (const ScriptHost::Stopped& stopped) {
        // A stop of the program makes the script fail too, at the line that was playing.
        // Exceptions other than these two kinds pass through to the caller.
        fail(stopped.what());
    }
    return result;
}

void ScriptPlayer::WaitForScene(const std::string& scene) {
    // The limit is in game time, so a slow machine does not use it up sooner. The scene is
    // compared before the time, so one that turns active on the very last frame still counts.
    const double end = engine_.Time() + SceneTimeout;
    while (engine_.ActiveScene() != scene) {
        if (engine_.Time() >= end) {
            throw LineFailure{"the scene " + Quoted(scene) + " within " + std::to_string(int(SceneTimeout)) +
                                  " s of game time",
                              "the scene " + Quoted(engine_.ActiveScene())};
        }
        host_.Frame();
    }
    // The scene's first frame starts its components (the window manager registers its windows).
    host_.Frame();
}

// Returning from here means that the line passed.
void ScriptPlayer::Run(const ScriptLine& line) {
    switch (line.command) {
        case ScriptCommand::Wait: Wait(line.seconds); break;
        case ScriptCommand::Clock: MoveClock(line.seconds); break;
        case ScriptCommand::Tap: Tap(line, true); break;
        case ScriptCommand::TapPoint: Tap(line, false); break;
        case ScriptCommand::Drag: Drag(line); break;
        case ScriptCommand::Scroll: Scroll(line.wheel); break;
        case ScriptCommand::Back:
            engine_.Module<platform::Input>()->InjectKey(platform::Key::Escape);
            // The key is only injected above; this frame lets the game run with it before the next
            // line is played.
            host_.Frame();
            break;
        case ScriptCommand::Text: Type(line.text); break;
        case ScriptCommand::OpenWindow: OpenWindow(line.text); break;
        case ScriptCommand::ExpectWindow: ExpectWindow(line.text); break;
        case ScriptCommand::ExpectNoWindow: ExpectNoWindow(); break;
        case ScriptCommand::ExpectText: ExpectText(line); break;
        case ScriptCommand::ExpectPicture: ExpectPicture(line); break;
        case ScriptCommand::ExpectActive: ExpectActive(line, true); break;
        case ScriptCommand::ExpectInactive: ExpectActive(line, false); break;
        case ScriptCommand::ExpectOver: ExpectOver(line); break;
        case ScriptCommand::Screenshot: Screenshot(line.text); break;
    }
}

// The time is rounded up to whole frames: at 1/60 s a frame, 0.1 s plays 6 frames and 0.01 s plays
// 1. A wait of 0 plays none, as the end already lies just behind the current time.
void ScriptPlayer::Wait(double seconds) {
    // Frames sum to the time up to rounding; a last frame is not played for a rounding error.
    const double end = engine_.Time() + seconds - 1e-9;
    while (engine_.Time() < end) host_.Frame();
}

void ScriptPlayer::MoveClock(double seconds) {
    // The engine's clock is wrapped once; later clock lines find the wrapper through this cast and
    // advance it further instead of stacking another on top.
    auto* shifted = dynamic_cast<platform::ShiftedClock*>(&engine_.clock());
    if (!shifted) {
        // SetClock(nullptr) takes the present clock out of the engine so that the wrapper can own
        // it. The engine is without a clock until the wrapper is set two lines below, so nothing
        // that reads the time may come in between.
        auto clock = std::make_unique<platform::ShiftedClock>(engine_.SetClock(nullptr));
        // Taken before the move below empties the unique_ptr; the clock object itself stays where
        // it is, so the pointer remains good.
        shifted = clock.get();
        engine_.SetClock(std::move(clock));
    }
    shifted->Advance(seconds);
}

// Returns the match that the line's index picks out of the search as it stands now. The returned
// object is not null; too few matches throw instead. With index 2 and two matches the failure
// reads "match 2 (from 0)" expected and "2 in all" found.
platform::GameObject& ScriptPlayer::Find(const ScriptLine& line, bool includeInactive) const {
    const std::vector<platform::GameObject*> found = line.path.FindAll(engine_, includeInactive);
    if (size_t(line.index) < found.size()) return *found[size_t(line.index)];
    const std::string kind = includeInactive ? "object" : "active object";
    const std::string expected = line.index == 0 ? "an " + kind + " matching " + Quoted(line.path.text())
                                                 : "match " + std::to_string(line.index) + " (from 0) of " +
                                                       Quoted(line.path.text()) + " among " + kind + "s";
    throw LineFailure{expected, found.empty() ? "none" : std::to_string(found.size()) + " in all"};
}

// Two different failures are told apart here: no camera gives the object a screen position, or the
// position lies outside the device's screen. The second message carries the screen size and the
// point, to show how far off it is.
platform::Vec2 ScriptPlayer::ScreenCentre(platform::GameObject& object) const {
    const std::optional<platform::Vec2> centre = probe_.CentreOf(object);
    if (!centre) throw LineFailure{Quoted(object.Path()) + " seen by a camera", "no camera"};
    if (!probe_.OnScreen(*centre)) {
        const platform::DeviceInfo& device = engine_.device();
        throw LineFailure{Quoted(object.Path()) + " on the screen (" + std::to_string(device.screenWidth) + "x" +
                              std::to_string(device.screenHeight) + ")",
                          "its centre at " + PointText(*centre)};
    }
    return *centre;
}

// With checkTaker, the object that would take the tap is looked up first and must lead to the
// target; tap-point leaves that out and presses whatever lies there. Both need an active target
// whose centre is on the screen.
void ScriptPlayer::Tap(const ScriptLine& line, bool checkTaker) {
    platform::GameObject& target = Find(line, false);
    const platform::Vec2 point = ScreenCentre(target);
    if (checkTaker) {
        const TapProbe::Taker taker = probe_.TakerAt(point);
        if (!TapProbe::Reaches(taker, target)) {
            const std::string found =
                !taker.object ? "nothing that takes a tap there"
                              : Quoted(taker.object->Path()) + (taker.interface ? " (interface)" : " (collider)") +
                                    " taking it";
            // Thrown before any input is sent, so a tap that would miss has no effect on the game.
            throw LineFailure{"a tap at " + PointText(point) + " to reach " + Quoted(target.Path()), found};
        }
    }
    input_.Tap(point);
}

void ScriptPlayer::Drag(const ScriptLine& line) {
    // Only the start of the drag has to be on the screen; the end is not checked. From (100, 200),
    // "drag P 10 30" ends at (110, 170).
    const platform::Vec2 from = ScreenCentre(Find(line, false));
    // Screen positions grow upwards; scripts write y downwards as on the screen.
    input_.Drag(from, from + platform::Vec2{line.move.x, -line.move.y}, DragSteps);
}

void ScriptPlayer::Scroll(float steps) {
    const platform::DeviceInfo& device = engine_.device();
    platform::Input& input = *engine_.Module<platform::Input>();
    // The pointer has to be moved before the wheel turns, so that the scroll belongs to the middle
    // of the screen and not to where the last gesture left it: (640, 360) on a screen of 1280 by
    // 720.
    input.InjectMouseMove({device.screenWidth / 2.0f, device.screenHeight / 2.0f});
    input.InjectScroll(steps);
    host_.Frame();
}

void ScriptPlayer::Type(const std::string& text) {
    // Checked before the text is injected, so a field that was never tapped fails at this line and
    // not at some later expectation.
    if (!platform::UiEventSystem::Of(engine_).HasKeyboardFocus()) {
        throw LineFailure{"a text field with the keyboard focus", "none"};
    }
    engine_.Module<platform::Input>()->InjectText(text);
    host_.Frame();
}

void ScriptPlayer::OpenWindow(const std::string& name) {
    if (ScriptWindows::Get().Open(name)) return;
    const std::vector<std::string> open = ScriptWindows::Get().OpenWindows();
    throw LineFailure{"the window " + name + " to open",
                      "it did not open (" + (open.empty() ? "no window open" : "the windows " + NameList(open)) + ")"};
}

void ScriptPlayer::ExpectWindow(const std::string& name) const {
    const std::vector<std::string> open = ScriptWindows::Get().OpenWindows();
    // The first entry is taken as the front window and its name must be equal, not just similar. A
    // window that is open behind another does not pass.
    if (!open.empty() && open.front() == name) return;
    throw LineFailure{"the front window " + name, open.empty() ? "no window open" : "the windows " + NameList(open)};
}

void ScriptPlayer::ExpectNoWindow() const {
    const std::vector<std::string> open = ScriptWindows::Get().OpenWindows();
    if (!open.empty()) throw LineFailure{"no window open", "the windows " + NameList(open)};
}

void ScriptPlayer::ExpectText(const ScriptLine& line) const {
    ExpectShownBelow<platform::Text>(Find(line, false), line.text, "a text containing ", "no text",
                                     [](const platform::Text& text) { return std::optional(text.PlainText()); });
}

void ScriptPlayer::ExpectPicture(const ScriptLine& line) const {
    ExpectShownBelow<platform::Image>(Find(line, false), line.text, "a picture named like ", "no picture",
                                      [](const platform::Image& image) {
                                          // The picture is known by its sprite's path, so "chair"
                                          // passes for "ui/chair_2.png". An image without a sprite
                                          // shows nothing and is passed over.
                                          return image.sprite ? std::optional(image.sprite->path) : std::nullopt;
                                      });
}

void ScriptPlayer::ExpectActive(const ScriptLine& line, bool active) const {
    // Inactive objects are searched for both commands, so N counts them as well and may pick a
    // different object than the same N in a tap. An object that does not exist fails
    // expect-inactive too, because Find throws.
    platform::GameObject& object = Find(line, true);
    if (object.activeInHierarchy() == active) return;
    throw LineFailure{Quoted(object.Path()) + (active ? " active" : " inactive"), active ? "inactive" : "active"};
}

void ScriptPlayer::ExpectOver(const ScriptLine& line) const {
    const platform::Vec2 centre = ScreenCentre(Find(line, false));
    // Holds only the target's path; its index stays 0, so the first active match is used.
    ScriptLine target;
    try {
        // The parser keeps the target as plain text, so a malformed path shows up here, when the
        // line runs, and not when the script is read.
        target.path = ObjectPath(line.text);
    } catch (const std::invalid_argument& error) {
        throw LineFailure{"a target path", error.what()};
    }
    platform::GameObject& over = Find(target, false);
    const auto* rect = over.TransformAs<platform::RectTransform>();
    // An object without a RectTransform, or one that yields no screen rectangle, has no box to
    // compare with and fails the line.
    const std::optional<platform::Rect> box = rect ? rect->ScreenRect() : std::nullopt;
    if (!box) throw LineFailure{Quoted(over.Path()) + " an interface node on a canvas", "none"};
    if (box->Contains(centre)) return;
    throw LineFailure{"a centre inside " + Quoted(over.Path()) + " from " + PointText({box->x, box->y}) + " to " +
                          PointText({box->x + box->width, box->y + box->height}),
                      "the centre at " + PointText(centre)};
}

void ScriptPlayer::Screenshot(const std::string& file) {
    bool taken = false;
    try {
        taken = host_.Screenshot(file);
    } catch (const std::exception& error) {
        // An exception while the picture is made fails the line, whereas a plain false is only
        // logged below, so the same script also passes on a host without a screen.
        throw LineFailure{"a picture of the screen in " + file, error.what()};
    }
    if (!taken) platform::Log::Info("script: no screen to take " + file + " from; skipped");
}

}  // namespace Vexel
