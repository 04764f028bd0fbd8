#pragma once
#include <deque>

#include "platform/Math.h"
#include "platform/input/Input.h"

namespace platform {
class Engine;
}

// Taps and drags of one finger through the game's input, one touch event a frame, so they meet
// the interface as a player's finger would. A lifted finger leaves no pointer behind, so the
// mouse's idea of what lies under it stays as it was.
class FingerGestures {
public:
    // Not finger 0, which the desktop's mouse mirrors.
    static constexpr int Finger = 1;
    // Frames a drag takes to move, and frames the finger then rests before lifting, so the list
    // stops where the finger left it.
    static constexpr int DragSteps = 10;
    static constexpr int RestBeforeLift = 6;

    bool Busy() const { return !strokes_.empty(); }
    void Tap(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to);
    // Called after every frame: hands the next touch event to the input.
    void Play(platform::Engine& engine);

private:
    struct Stroke {
        platform::TouchPhase phase;
        platform::Vec2 at;
    };
    std::deque<Stroke> strokes_;
};
