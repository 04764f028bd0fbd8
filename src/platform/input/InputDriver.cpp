/*
 * Turns gestures into injected events and plays a frame after each step, because Input applies
 * events only when a frame starts. Single-pointer gestures are built from Press, MoveTo and
 * Release, which share Inject; Pinch injects its two fingers directly so that both land in the
 * same frame.
 */
#include "platform/input/InputDriver.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace platform {
namespace {
// The driver keeps a reference to the module, so a missing one is refused at construction.
Input& InputOf(Engine& engine) {
    if (auto* input = engine.Module<Input>()) return *input;
    throw std::logic_error("the input driver needs the engine's Input module");
}
}  // namespace

// The frame callback holds the engine by reference, so the engine must outlive the driver.
InputDriver::InputDriver(Engine& engine, double frameTime)
    : InputDriver(engine, [&engine, frameTime] { engine.Step(frameTime); }) {}

InputDriver::InputDriver(Engine& engine, std::function<void()> frame)
    : input_(InputOf(engine)), frame_(std::move(frame)) {}

void InputDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) frame_();
}

void InputDriver::Inject(PointerKind pointer, Stroke stroke, Vec2 screen) {
    if (pointer == PointerKind::Touch) {
        const TouchPhase phase = stroke == Stroke::Down ? TouchPhase::Began
                                 : stroke == Stroke::Up ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        input_.InjectTouch(0, phase, screen);
    } else if (stroke == Stroke::Move) {
        input_.InjectMouseMove(screen);
    } else {
        input_.InjectMouseButton(0, stroke == Stroke::Down, screen);
    }
    Frames();
}

void InputDriver::Press(Vec2 screen, PointerKind pointer) { Inject(pointer, Stroke::Down, screen); }

void InputDriver::MoveTo(Vec2 screen, PointerKind pointer) { Inject(pointer, Stroke::Move, screen); }

void InputDriver::Release(Vec2 screen, PointerKind pointer) { Inject(pointer, Stroke::Up, screen); }

void InputDriver::Tap(Vec2 screen, PointerKind pointer) {
    // The press and the release get a frame each, so the game sees the button held before it goes
    // up.
    Press(screen, pointer);
    Release(screen, pointer);
}

void InputDriver::Drag(Vec2 from, Vec2 to, int steps, PointerKind pointer) {
    Press(from, pointer);
    // From x 0 to 100 in 4 steps the moves land at 25, 50, 75 and 100. With zero steps the loop is
    // skipped and the release follows the press.
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)), pointer);
    Release(to, pointer);
}

void InputDriver::Pinch(Vec2 center, float startDistance, float endDistance, int steps) {
    auto place = [&](TouchPhase phase, float distance) {
        input_.InjectTouch(0, phase, center - Vec2{distance / 2, 0});
        input_.InjectTouch(1, phase, center + Vec2{distance / 2, 0});
        Frames();
    };
    place(TouchPhase::Began, startDistance);
    for (int i = 1; i <= steps; ++i) {
        // Going from 100 to 200 in 2 steps gives distances 150 and 200, so each finger is 75, then
        // 100 from the centre.
        place(TouchPhase::Moved, startDistance + (endDistance - startDistance) * (float(i) / float(steps)));
    }
    place(TouchPhase::Ended, endDistance);
}

}  // namespace platform
