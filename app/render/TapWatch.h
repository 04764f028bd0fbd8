#pragma once
#include <optional>

#include "AppOptions.h"
#include "render/PixelRect.h"

namespace platform {
class Engine;
}

namespace desktop {

// The last press of the mouse or a finger, so what it landed on can give a small squash.
class TapWatch {
public:
    static constexpr double Seconds = 0.25;

    // Takes a press of this frame from the engine's input.
    void Update(const platform::Engine& engine, WindowSize frame);
    // 0 to 1 and back over the squash's time for a box the last press landed in; 0 otherwise.
    float Squash(const PixelRect& box, double now) const;

private:
    std::optional<platform::Vec2> point_;
    double time_ = 0;
};

}  // namespace desktop
