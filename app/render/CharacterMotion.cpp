/*
 * Computes a character's box, stretch and tilt from the time alone, with no state between frames.
 * The motion sets the proportions first, the tap squash multiplies them, and the box is then
 * rebuilt upwards from its bottom edge.
 */
#include "render/CharacterMotion.h"

#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr double StepSeconds = 0.5, BreathSeconds = 1.6, PulseSeconds = 0.6;

float Wave(double seconds, double period) { return float(std::sin(2 * std::numbers::pi * seconds / period)); }

}  // namespace

CharacterPlacement CharacterPlacement::Of(const PixelRect& box, platform::ArtMotion motion, double seconds,
                                          float squash) {
    float width = 1, height = 1, lift = 0, tilt = 0;
    switch (motion) {
        case platform::ArtMotion::Walk:
            // The absolute value makes two hops per step period, one every 0.25 seconds, while the
            // tilt swings once to each side, up to 4 degrees.
            lift = 0.07f * std::abs(Wave(seconds, StepSeconds));
            tilt = 4 * Wave(seconds, StepSeconds);
            break;
        case platform::ArtMotion::Idle: height = 1 + 0.02f * Wave(seconds, BreathSeconds); break;
        // Smaller, so the seat shows around the guest.
        case platform::ArtMotion::Sit: width = height = 0.78f; break;
        // Pulses between 1.00 and 1.06, so it does not shrink below the full size.
        case platform::ArtMotion::Work: width = height = 1 + 0.03f + 0.03f * Wave(seconds, PulseSeconds); break;
        case platform::ArtMotion::Still: break;
    }
    width *= 1 + 0.10f * squash;
    height *= 1 - 0.15f * squash;
    // Sitting in a box at y 100, 200 high, gives a height of 156 and a top at 144; the bottom
    // stays at 300.
    const float bottom = box.y + box.height - lift * box.height;
    const float drawnWidth = box.width * width, drawnHeight = box.height * height;
    return {{box.Center().x - drawnWidth / 2, bottom - drawnHeight, drawnWidth, drawnHeight}, {width, height}, tilt};
}

}  // namespace desktop
