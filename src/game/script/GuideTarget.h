#pragma once
#include <optional>

#include "platform/Math.h"

namespace platform {
class Engine;
}

namespace Vexel {

// Where the running tutorial (or a one-off dialog) waits for the player's tap, as a player reads the overlay: the
// dialog when a tap on it leads on, else the highlighted target. None while the tutorial waits
// for something else (a guest walking, a coin falling) or a tap there would not get through yet
// (a window still opening).
class GuideTarget {
public:
    struct Tap {
        platform::Vec2 point;
        bool onDialog = false;
    };

    static std::optional<Tap> Next(platform::Engine& engine);
};

}  // namespace Vexel
