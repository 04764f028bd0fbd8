/*
 * Moves animation entries through time on separate tracks and reports what each step passes. Step
 * gives the scaled time to StepTrack, which spends it on the current entry's wait, then on
 * playback through Advance, and carries any rest over to the queued entry after HandOver.
 * Callbacks run in the middle of this and may change the tracks, so the stepping code checks that
 * an entry is still current before it goes on with it. Flags keep an entry placed by a callback
 * out of the step that placed it.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Log.h"

namespace platform {

// time_ keeps growing and is only mapped here: with duration 2 and time 5, a looping entry is at 1
// and any other holds at 2.
float TrackEntry::AnimationTime() const {
    double duration = Duration();
    if (duration <= 0) return 0;
    return float(loop_ ? std::fmod(time_, duration) : std::min(time_, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::Create(int track, std::string_view name, bool loop) {
    const AnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation || track < 0) {
        Log::Warning("Animation not found: " + std::string(name) + " on skeleton " + (data_ ? data_->Name() : "(none)") +
                     " track " + std::to_string(track));
        // An entry without an animation is returned instead of null, so a caller can use the
        // result unchecked.
        return std::make_shared<TrackEntry>(TrackEntry::Placed{}, nullptr, std::string(name), track, loop);
    }
    auto entry = std::make_shared<TrackEntry>(TrackEntry::Placed{}, animation, std::string(name), track, loop);
    // The entry's flag makes StepTrack pass it over; the state's flag tells Step that there are
    // entry flags to clear.
    entry->placedDuringStep_ = stepping_;
    placedDuringStep_ = placedDuringStep_ || stepping_;
    return entry;
}

AnimationState::Track& AnimationState::Ensure(int track) {
    if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
    return tracks_[size_t(track)];
}

bool AnimationState::IsCurrent(int track, const TrackEntry& entry) const {
    return size_t(track) < tracks_.size() && tracks_[size_t(track)].current.get() == &entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    std::shared_ptr<TrackEntry> entry = Create(track, name, loop);
    if (!entry->Playable()) return entry;
    Track& slot = Ensure(track);
    // The track is complete before anything is reported, so callbacks see the new entry. slot is
    // not used after the reports, because a callback may resize tracks_.
    std::shared_ptr<TrackEntry> replaced = std::exchange(slot.current, entry);
    slot.queue.clear();
    if (replaced) {
        Report(*replaced, &TrackEntry::onInterrupt, onInterrupt);
        Report(*replaced, &TrackEntry::onEnd, onEnd);
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    std::shared_ptr<TrackEntry> entry = Create(track, name, loop);
    if (!entry->Playable()) return entry;
    Track& slot = Ensure(track);
    delay = std::max(delay, 0.0f);
    if (!slot.current) {
        entry->wait_ = delay;
        slot.current = entry;
        return entry;
    }
    TrackEntry& last = slot.queue.empty() ? *slot.current : *slot.queue.back();
    double duration = last.Duration();
    // In the time of the entry ahead. A loop completes at the end of its present round, so
    // duration 2 and time 5 give 6, and a delay of 1 hands over at 7. A non-looping entry already
    // past its end counts from its present time.
    double completes = last.loop_ ? (std::floor(last.time_ / duration) + 1) * duration : std::max(last.time_, duration);
    // handover_ is set only along with a follower in the queue; HandOver relies on this when it
    // takes the front.
    last.handover_ = completes + delay;
    slot.queue.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || size_t(track) >= tracks_.size()) return;
    Track& slot = tracks_[size_t(track)];
    slot.queue.clear();
    // The track is already empty when End is reported, so an animation that the callback sets
    // there stays.
    if (std::shared_ptr<TrackEntry> cleared = std::move(slot.current)) Report(*cleared, &TrackEntry::onEnd, onEnd);
}

void AnimationState::ClearTracks() {
    for (size_t track = 0; track < tracks_.size(); ++track) ClearTrack(int(track));
}

void AnimationState::Reset() { tracks_.clear(); }

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
    if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
    return tracks_[size_t(track)].current;
}

const std::string& AnimationState::CurrentName(int track) const {
    // Read in place: characters ask every frame whether their loop is still playing.
    static const std::string none;
    if (track < 0 || size_t(track) >= tracks_.size() || !tracks_[size_t(track)].current) return none;
    return tracks_[size_t(track)].current->Name();
}

void AnimationState::Step(float dt) {
    // Negative time is cut to 0, so entries never run backwards; a zero step can still start one.
    double delta = std::max(0.0, double(dt) * timeScale_);
    stepping_ = true;
    for (size_t track = 0; track < tracks_.size(); ++track) StepTrack(int(track), delta);
    stepping_ = false;
    // The flags are cleared only after every track has run, so an entry that a callback on track 0
    // places on track 1 also waits.
    if (!std::exchange(placedDuringStep_, false)) return;
    for (Track& slot : tracks_) {
        if (slot.current) slot.current->placedDuringStep_ = false;
        for (const std::shared_ptr<TrackEntry>& queued : slot.queue) queued->placedDuringStep_ = false;
    }
}

void AnimationState::StepTrack(int track, double delta) {
    // Callbacks may reset the whole state: look the track up afresh each time round.
    while (size_t(track) < tracks_.size()) {
        // The shared copy keeps the entry alive when a callback clears its track.
        std::shared_ptr<TrackEntry> entry = tracks_[size_t(track)].current;
        if (!entry || entry->placedDuringStep_) return;
        if (entry->wait_ > 0) {
            double waited = std::min(delta, entry->wait_);
            entry->wait_ -= waited;
            // What the wait leaves over is played: a delta of 0.5 against a wait of 0.2 leaves
            // 0.3.
            delta -= waited;
            if (entry->wait_ > 0) return;
        }
        if (!entry->started_) {
            entry->started_ = true;
            Report(*entry, &TrackEntry::onStart, onStart);
            if (!IsCurrent(track, *entry)) return;
        }
        double target = entry->time_ + delta;
        if (!Advance(entry, target)) return;
        if (!entry->handover_ || target < *entry->handover_) return;
        // Time past the hand-over goes to the follower: a hand-over at 2 and a target of 2.3 leave
        // it 0.3, unless it was placed during this step.
        delta = target - *entry->handover_;
        HandOver(track);
    }
}

// Reports the loop ends and events from the entry's time up to `target` (or its hand-over,
// if sooner); false when a callback took the entry off its track.
bool AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double target) {
    TrackEntry& e = *entry;
    const AnimationData& animation = *e.animation_;
    const double duration = animation.duration;
    const double from = e.time_;
    // The first advance includes its starting point, so an event at time 0 is reported; later ones
    // leave it out, as the advance before has covered it.
    const bool fromIncluded = !e.advanced_;
    e.advanced_ = true;
    // A callback may queue a follower, which can bring the hand-over forward.
    auto limit = [&] { return e.handover_ ? std::min(target, *e.handover_) : target; };
    // Most steps of a loop cross no moment: skip the search for them.
    if (!fromIncluded && limit() >= from && limit() < e.quietUntil_) {
        e.time_ = limit();
        return true;
    }
    auto due = [&](double at) { return (at > from || (at == from && fromIncluded)) && at <= limit(); };

    // Starts in the round that contains from. With duration 2, going from 3.5 to 6.5 begins at
    // loop 1 and reports completion at 4 and at 6.
    for (long loop = e.loop_ ? long(std::floor(from / duration)) : 0; loop * duration <= limit(); ++loop) {
        const double base = loop * duration;
        for (const AnimationEvent& event : animation.events) {
            double at = base + event.time;
            // Stopping here needs the events in ascending order of time; NextMoment does not
            // depend on their order.
            if (at > limit()) break;
            if (!due(at)) continue;
            // Set before the report, so a callback reads the exact moment and AddAnimation
            // computes from it.
            e.time_ = at;
            ReportEvent(e, event);
            if (!IsCurrent(e.track_, e)) return false;
        }
        if (due(base + duration)) {
            e.time_ = base + duration;
            Report(e, &TrackEntry::onComplete, onComplete);
            if (!IsCurrent(e.track_, e)) return false;
        }
        if (!e.loop_) break;
    }
    e.time_ = limit();
    e.quietUntil_ = NextMoment(e);
    return true;
}

// The earliest moment after the entry's time that a later advance could report (or a time
// no later than it): an advance that ends before it reports nothing. Every moment of a loop
// lies at or after the loop's start, so the search stops at the first loop starting beyond it.
double AnimationState::NextMoment(const TrackEntry& e) {
    const AnimationData& animation = *e.animation_;
    const double duration = animation.duration;
    const double from = e.time_;
    if (!(duration > 0)) return from;
    // Stays infinite when a non-looping entry has nothing left to report, so its later steps take
    // the short path in Advance.
    double next = std::numeric_limits<double>::infinity();
    for (long loop = e.loop_ ? long(std::floor(from / duration)) : 0; loop * duration < next; ++loop) {
        const double base = loop * duration;
        for (const AnimationEvent& event : animation.events) {
            if (double at = base + event.time; at > from) next = std::min(next, at);
        }
        if (double end = base + duration; end > from) next = std::min(next, end);
        if (!e.loop_) break;
    }
    return next;
}

void AnimationState::HandOver(int track) {
    Track& slot = tracks_[size_t(track)];
    std::shared_ptr<TrackEntry> finished = std::move(slot.current);
    // The follower is in place before End is reported, so a callback sees it as current and may
    // replace it.
    slot.current = slot.queue.front();
    slot.queue.pop_front();
    Report(*finished, &TrackEntry::onEnd, onEnd);
}

// Until an owner is set, reports go out. After that, either an expired watch or a cleared alive
// flag stops them.
bool AnimationState::Silenced() const {
    if (!owner_) return false;
    std::shared_ptr<const Liveness> owner = owner_->lock();
    return !owner || !owner->alive;
}

void AnimationState::Report(TrackEntry& entry, TrackEntry::Callback TrackEntry::*own, const Event<TrackEntry&>& all) {
    if (Silenced()) return;
    // A copy: the callback may replace itself while it runs.
    if (TrackEntry::Callback callback = entry.*own) callback(entry);
    // Asked again because the entry's own callback may have destroyed the owner.
    if (!Silenced()) all.Raise(entry);
}

void AnimationState::ReportEvent(TrackEntry& entry, const AnimationEvent& event) {
    if (Silenced()) return;
    if (TrackEntry::EventCallback callback = entry.onEvent) callback(entry, event);
    if (!Silenced()) onEvent.Raise(entry, event);
}

}  // namespace platform
