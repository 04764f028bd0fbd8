#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

FramePacer::FramePacer(double frameSeconds, int maxFramesPerUpdate)
    : frameSeconds_(frameSeconds), maxFramesPerUpdate_(maxFramesPerUpdate) {}

int FramePacer::Advance(double elapsedSeconds) {
    if (elapsedSeconds > 0) pending_ += elapsedSeconds;
    // A hair of tolerance so that real time measured as a whole frame counts as one.
    const double tolerance = frameSeconds_ * 1e-6;
    int frames = int(std::floor((pending_ + tolerance) / frameSeconds_));
    if (frames > maxFramesPerUpdate_) {
        pending_ = 0;
        return maxFramesPerUpdate_;
    }
    pending_ = std::max(0.0, pending_ - frames * frameSeconds_);
    return frames;
}

}  // namespace platform
