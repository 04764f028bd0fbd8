#pragma once
#include <functional>

#include "platform/Math.h"

namespace platform {

class Engine;
class Input;

enum class PointerKind { Mouse, Touch };

// Plays gestures into the engine's input, one frame per step, for tests, the headless runner and
// the scripted player. The mouse uses the left button; a touch uses finger 0 (a pinch fingers 0 and 1).
class InputDriver {
public:
    // Needs the engine's Input module. Frames are engine steps of `frameTime`.
    explicit InputDriver(Engine& engine, double frameTime = 1.0 / 60);
    // Frames are whatever `frame` plays (a host that also draws each frame).
    InputDriver(Engine& engine, std::function<void()> frame);

    void Frames(int count = 1);

    // Each of these injects one event and steps one frame.
    void Press(Vec2 screen, PointerKind pointer = PointerKind::Mouse);
    void MoveTo(Vec2 screen, PointerKind pointer = PointerKind::Mouse);
    void Release(Vec2 screen, PointerKind pointer = PointerKind::Mouse);

    // Press and release at one point.
    void Tap(Vec2 screen, PointerKind pointer = PointerKind::Mouse);
    // Press at `from`, move to `to` in `steps` even steps, release there.
    void Drag(Vec2 from, Vec2 to, int steps, PointerKind pointer = PointerKind::Mouse);
    // Two fingers on a horizontal line through `center`, `startDistance` apart, moved to
    // `endDistance` apart in `steps` even steps, then lifted.
    void Pinch(Vec2 center, float startDistance, float endDistance, int steps);

private:
    enum class Stroke { Down, Move, Up };
    void Inject(PointerKind pointer, Stroke stroke, Vec2 screen);

    Input& input_;
    std::function<void()> frame_;
};

}  // namespace platform
