#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace platform {

// Plays a skeleton's animations on numbered tracks. Time moves only in Step, which is exact:
// every loop end, event and hand-over inside one long step is reported, in time order.
//
// - SetAnimation replaces the track's entry at once (its Interrupt and End run inside the
//   call) and drops anything queued behind it; the new entry starts on the next step.
// - AddAnimation queues an entry to take over `delay` seconds after the entry before it
//   completes (for a looping one: completes the loop it is in). On an empty track it
//   becomes current and waits `delay` before starting.
// - An entry that does not loop stays current after it completes, holding its end.
// - An entry placed from a callback during a step starts with the next step.
// - An unknown name is logged and changes nothing; the entry handed back belongs to no
//   track and reports nothing.
// The state must not be destroyed from inside one of its callbacks.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Nothing is reported any more once `owner` is destroyed, even later in the same step.
    void ReportWhileAlive(const Trackable& owner) { owner_ = owner.Watch(); }

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // The current entry ends; queued ones are dropped unreported.
    void ClearTrack(int track);
    void ClearTracks();
    // Drops every entry, and with them their callbacks, without reporting anything: a
    // re-initialised or destroyed skeleton. State-wide subscriptions stay.
    void Reset();

    // None when the track is empty.
    std::shared_ptr<TrackEntry> Current(int track) const;
    // The empty text when the track is empty. Valid until the track changes.
    const std::string& CurrentName(int track) const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }

    void Step(float dt);

    // State-wide reports, for every entry on every track, after the entry's own callback.
    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onInterrupt;
    Event<TrackEntry&> onEnd;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&, const AnimationEvent&> onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> Create(int track, std::string_view name, bool loop);
    Track& Ensure(int track);
    bool IsCurrent(int track, const TrackEntry& entry) const;
    bool Silenced() const;
    void StepTrack(int track, double delta);
    bool Advance(const std::shared_ptr<TrackEntry>& entry, double target);
    static double NextMoment(const TrackEntry& entry);
    void HandOver(int track);
    void Report(TrackEntry& entry, TrackEntry::Callback TrackEntry::*own, const Event<TrackEntry&>& all);
    void ReportEvent(TrackEntry& entry, const AnimationEvent& event);

    std::shared_ptr<const SkeletonData> data_;
    std::optional<std::weak_ptr<const Liveness>> owner_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
    bool stepping_ = false;
    bool placedDuringStep_ = false;  // some entry waits for the next step
};

}  // namespace platform
