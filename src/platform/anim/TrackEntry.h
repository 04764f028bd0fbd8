#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/anim/SkeletonData.h"

namespace platform {

class AnimationState;

// One animation placed on a track, current or queued. Callbacks may be set at any time
// before the moment they report; each one runs before the state-wide callback of its kind.
class TrackEntry {
    // Stepping reads these every frame: they come first, next to the shared count.
    const AnimationData* animation_;
    double time_ = 0;
    double wait_ = 0;                  // a delay before a first entry on an empty track starts
    int track_;
    bool loop_;
    bool started_ = false;
    bool advanced_ = false;            // moments at time 0 are reported on the first advance only
    bool placedDuringStep_ = false;    // waits for the next step
    std::optional<double> handover_;   // track time at which the queued follower takes over
    double quietUntil_ = 0;            // no moment lies after time_ and before this
    std::string name_;

    friend class AnimationState;
    // Only the state makes entries (in one allocation with their shared count).
    struct Placed {
        explicit Placed() = default;
    };

public:
    TrackEntry(Placed, const AnimationData* animation, std::string name, int track, bool loop)
        : animation_(animation), track_(track), loop_(loop), name_(std::move(name)) {}

    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const AnimationEvent&)>;

    const std::string& Name() const { return name_; }
    int Track() const { return track_; }
    bool Loop() const { return loop_; }
    float Duration() const { return animation_ ? animation_->duration : 0.0f; }
    // Seconds played since the entry started.
    double TrackTime() const { return time_; }
    // Where in the animation it is: wraps for a loop, holds at the end otherwise.
    float AnimationTime() const;
    // False for the stand-in entry handed back for an animation the skeleton lacks.
    bool Playable() const { return animation_ != nullptr; }

    Callback onStart;      // the entry begins playing (during a step)
    Callback onInterrupt;  // replaced by SetAnimation before it ended
    Callback onEnd;        // it will never play again: replaced, cleared or followed by a queued entry
    Callback onComplete;   // the end of each loop; once for an entry that does not loop
    EventCallback onEvent;
};

}  // namespace platform
