#pragma once

namespace platform {

// Turns the real time between displayed frames into a count of fixed game frames. At most
// `maxFramesPerUpdate` frames run per update; time beyond that is dropped, so after a stall the
// game slows down for a moment instead of racing through a burst of frames.
class FramePacer {
public:
    FramePacer(double frameSeconds, int maxFramesPerUpdate);

    // Adds `elapsedSeconds` of real time and returns how many fixed frames are due now.
    int Advance(double elapsedSeconds);
    // Forgets the time not yet spent (after a pause, so resuming does not catch up).
    void Reset() { pending_ = 0; }

private:
    double frameSeconds_;
    int maxFramesPerUpdate_;
    double pending_ = 0;
};

}  // namespace platform
