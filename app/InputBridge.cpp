/*
 * Translates SDL events into calls on the game's input state. The left button acts both as mouse
 * button 0 and as finger 0, and touching_ records whether that touch is open, so that moves and
 * endings are sent only after a beginning. Handle's result says whether the event was of an input
 * kind, not whether anything was injected: an unmapped key or button still returns true.
 */
#include "InputBridge.h"

#include <SDL.h>

#include <optional>

#include "Window.h"

namespace desktop {
namespace {

// The game counts left, right, middle as 0, 1, 2, while SDL puts middle before right, so a plain
// subtraction would swap two buttons.
std::optional<int> MouseButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

// Only keys with a control meaning are listed; letters and digits reach the game as text events
// instead.
std::optional<platform::Key> GameKey(SDL_Keycode key) {
    using platform::Key;
    switch (key) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_F11: return Key::F11;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

// Held keys repeat only where repeating means something: deleting and moving through text.
bool Repeats(platform::Key key) {
    using platform::Key;
    return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

}  // namespace

bool InputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            platform::Vec2 position = window_.ToScreen(event.motion.x, event.motion.y);
            input_.InjectMouseMove(position);
            if (touching_) input_.InjectTouch(0, platform::TouchPhase::Moved, position);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = MouseButton(event.button.button);
            if (!button) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            platform::Vec2 position = window_.ToScreen(event.button.x, event.button.y);
            input_.InjectMouseButton(*button, down, position);
            // The touch changes only when the press state does. After CancelTouch the late release
            // still reaches the mouse button, but does not end a touch that is already over.
            if (*button == 0 && down != touching_) {
                touching_ = down;
                input_.InjectTouch(0, down ? platform::TouchPhase::Began : platform::TouchPhase::Ended, position);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            float delta = event.wheel.preciseY;
            // SDL reports a flipped wheel with the opposite sign; turning it back keeps one
            // meaning for the delta on every system.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            input_.InjectScroll(delta);
            return true;
        }
        case SDL_KEYDOWN: Key(event); return true;
        case SDL_TEXTINPUT: input_.InjectText(event.text.text); return true;
        default: return false;
    }
}

void InputBridge::CancelTouch() {
    if (!touching_) return;
    touching_ = false;
    // A loss of focus carries no position, so the touch ends at the last known mouse position.
    input_.InjectTouch(0, platform::TouchPhase::Canceled, input_.mousePosition());
}

void InputBridge::Key(const SDL_Event& event) {
    auto key = GameKey(event.key.keysym.sym);
    if (!key || (event.key.repeat && !Repeats(*key))) return;
    input_.InjectKey(*key);
}

}  // namespace desktop
