#pragma once
#include "platform/input/Input.h"

union SDL_Event;

namespace desktop {

class Window;

// Passes SDL's keyboard, mouse and text events to the game's input state. The mouse is both the
// mouse and the first touch (finger 0: press, drag, release); the wheel zooms the view.
class InputBridge {
public:
    InputBridge(platform::Input& input, const Window& window) : input_(input), window_(window) {}

    // Returns whether the event was input.
    bool Handle(const SDL_Event& event);
    // Ends a press in progress without a release (the window lost the mouse).
    void CancelTouch();

private:
    void Key(const SDL_Event& event);

    platform::Input& input_;
    const Window& window_;
    bool touching_ = false;
};

}  // namespace desktop
