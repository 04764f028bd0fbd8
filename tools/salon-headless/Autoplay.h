#pragma once
#include "ThriftyShopper.h"
#include "TutorialPlayer.h"

namespace platform {
class Engine;
}

// Plays the salon like a patient player. A running tutorial comes first: it is played as a new
// player would (`TutorialPlayer`), and nothing else is tapped meanwhile. Then it taps each hairstyle bubble once it is open and each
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
    TutorialPlayer& tutorial() { return tutorial_; }

private:
    bool TapBubble();
    bool TapDrop();

    double lastTap_ = -SecondsBetweenTaps;
    ThriftyShopper shopper_;
    TutorialPlayer tutorial_;
};
