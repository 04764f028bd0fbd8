#pragma once
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace platform {
class Engine;
}

class ThriftyShopper;

// Plays a running tutorial as a new player does: once every half second it taps what the
// tutorial shows (the dialog when a tap on it leads on, else the highlighted target), with the
// mouse through the game's input, as on the desktop, and books the two purchases the tutorial makes. It can hold still from a
// step on, and then says on the error stream each step it reaches. Later one-off dialogs are
// tapped away the same way.
class TutorialPlayer {
public:
    static constexpr double SecondsBetweenTaps = 0.5;

    // No more taps once the step reaches `step` (the game goes on).
    void HoldAt(int32_t step) { holdAt_ = step; }
    // Whether the tutorial runs (the rest of the autoplay waits meanwhile).
    static bool Running();
    // Called after every frame.
    void Play(platform::Engine& engine, ThriftyShopper& shopper);

private:
    void ReportStep(platform::Engine& engine, ThriftyShopper& shopper, int32_t step);

    // A click takes two frames: press, then release.
    std::optional<platform::Vec2> release_;
    std::optional<platform::Vec2> restMouse_;
    double lastTap_ = -SecondsBetweenTaps;
    std::optional<int32_t> holdAt_;
    std::optional<int32_t> lastStep_;
};
