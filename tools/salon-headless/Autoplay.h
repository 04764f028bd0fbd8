#pragma once
#include "ThriftyShopper.h"

namespace platform {
class Engine;
}

// Plays the salon like a patient player: taps each hairstyle bubble once it is open and each
// coin or other drop once it has landed, oldest first, bubbles before coins, never more than one tap every
// half second of game time. It finds them through the game's public state (the open bubbles, the
// coin thrower's drops) and calls their tap handlers as a tap would. Meanwhile it plays the
// upgrade loop through the windows as a thrifty player (`ThriftyShopper`).
class Autoplay {
public:
    static constexpr double SecondsBetweenTaps = 0.5;

    // Called after every frame.
    void Play(platform::Engine& engine);
    const ThriftyShopper& shopper() const { return shopper_; }

private:
    bool TapBubble();
    bool TapDrop();

    double lastTap_ = -SecondsBetweenTaps;
    ThriftyShopper shopper_;
};
