/*
 * Maps local time onto a delay and a run of loops, and turns playhead moves into body writes and
 * callbacks. Advance picks the loop that holds `to`, enters it if it is new, plays or seeks the
 * body, then fires update, step-complete and complete in that order. It handles one loop per call,
 * so callers must stop at each time NextEvent gives. Seek writes values only and leaves the
 * progress fields alone.
 */
#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

void TweenNode::SetLoops(int count, LoopType type) {
    // Zero becomes one loop, and any negative count is stored as -1.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
}

void TweenNode::MakeFinite() {
    if (loops_ < 0) loops_ = 1;
}

void TweenNode::AddLiveness(std::function<bool()> alive) {
    if (!alive) return;
    if (!alive_) {
        alive_ = std::move(alive);
        return;
    }
    alive_ = [first = std::move(alive_), second = std::move(alive)] { return first() && second(); };
}

double TweenNode::Span() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return delay_ + loops_ * BodyDuration();
}

int TweenNode::LoopEndingAt(double t) const {
    double d = BodyDuration();
    // A time on a boundary belongs to the loop that ends there: with delay 1 and body 2, t = 3
    // gives loop 0, while LoopStartingAt gives 1. Callers rule out a zero-length body first, as
    // both divide by it.
    int loop = static_cast<int>(std::ceil((t - delay_ - kTimeEpsilon) / d)) - 1;
    loop = std::max(loop, 0);
    return loops_ < 0 ? loop : std::min(loop, loops_ - 1);
}

int TweenNode::LoopStartingAt(double t) const {
    return std::max(0, static_cast<int>(std::floor((t - delay_ + kTimeEpsilon) / BodyDuration())));
}

std::optional<double> TweenNode::NextEvent(double t) const {
    if (completed_) return std::nullopt;
    if (t < delay_ - kTimeEpsilon) return delay_;
    double d = BodyDuration();
    if (d <= kTimeEpsilon) return std::nullopt;
    int loop = LoopStartingAt(t);
    if (loops_ >= 0 && loop >= loops_) return std::nullopt;
    double loopStart = delay_ + loop * d;
    // A backward loop is played by seeking, which fires no nested callbacks, so its end is its
    // only event.
    if (!Backward(loop)) {
        if (auto inner = NextBodyEvent(t - loopStart)) return loopStart + *inner;
    }
    return loopStart + d;
}

bool TweenNode::EnterLoop(int loop) {
    if (currentLoop_ >= 0) {
        // Yoyo needs no rewind, because the body already stands where its next loop begins.
        if (loopType_ == LoopType::Restart && !RewindBody()) return false;
        ResetBody();
    }
    currentLoop_ = loop;
    return true;
}

bool TweenNode::Advance(double from, double to, TweenRun& run) {
    if (completed_) return true;
    if (!Alive()) return false;
    if (to < delay_ - kTimeEpsilon) return true;
    if (!prepared_) {
        Prepare();
        prepared_ = true;
    }
    double d = BodyDuration();
    if (d <= kTimeEpsilon) return PlayInstant(run);

    int loop = LoopEndingAt(to);
    double loopStart = delay_ + loop * d;
    double bodyTo = std::clamp(to - loopStart, 0.0, d);
    // Snapped to exactly d, because the end test below compares with ==.
    if (bodyTo > d - kTimeEpsilon) bodyTo = d;
    bool entering = loop != currentLoop_;
    double bodyFrom = 0;
    if (entering) {
        if (!EnterLoop(loop)) return false;
    } else {
        bodyFrom = std::clamp(from - loopStart, 0.0, d);
    }

    bool ok = Backward(loop) ? SeekBody(d - bodyTo) : PlayBody(bodyFrom, bodyTo, entering, run);
    if (!ok || run.killed || !Fire(onUpdate_, run)) return false;
    // The second test keeps a loop end from firing again when the playhead already stood on it.
    bool reachedEnd = bodyTo == d && bodyFrom < d;
    return reachedEnd ? FinishStep(loop, run) : true;
}

bool TweenNode::PlayInstant(TweenRun& run) {
    int loops = std::max(loops_, 1);
    // With no length there is no time between loops, so all the remaining ones play in this one
    // call.
    for (int loop = currentLoop_ + 1; !completed_ && loop < loops; ++loop) {
        if (!EnterLoop(loop) || !PlayBody(0, 0, true, run) || run.killed) return false;
        if (!Fire(onUpdate_, run) || !FinishStep(loop, run)) return false;
    }
    return true;
}

bool TweenNode::FinishStep(int loop, TweenRun& run) {
    if (!Fire(onStepComplete_, run)) return false;
    if (loops_ < 0 && BodyDuration() > kTimeEpsilon) return true;
    if (loop + 1 < std::max(loops_, 1)) return true;
    // Set before the callback, so code run by it already sees the tween as completed.
    completed_ = true;
    return Fire(onComplete_, run);
}

bool TweenNode::Fire(const std::function<void()>& callback, const TweenRun& run) {
    if (callback) callback();
    return !run.killed;
}

bool TweenNode::PlayBody(double, double to, bool, TweenRun&) { return SeekBody(to); }

std::optional<double> TweenNode::NextBodyEvent(double) const { return std::nullopt; }

bool TweenNode::Seek(double t) {
    if (!prepared_) return true;
    if (!Alive()) return false;
    double d = BodyDuration();
    if (d <= kTimeEpsilon) return SeekBody(0);
    if (t < delay_) return SeekBody(0);
    int loop = LoopEndingAt(t);
    double bodyTime = std::clamp(t - delay_ - loop * d, 0.0, d);
    return SeekBody(Backward(loop) ? d - bodyTime : bodyTime);
}

void TweenNode::EndAfterLoopAt(double t) {
    if (loops_ >= 0) return;
    // With no delay and a body of 2, t = 5 gives 3 loops, ending at 6. The count is now finite, so
    // Span is a time that can be played to.
    loops_ = BodyDuration() > kTimeEpsilon ? LoopStartingAt(t) + 1 : 1;
}

void TweenNode::ResetProgress() {
    completed_ = false;
    currentLoop_ = -1;
    ResetBody();
}

}  // namespace platform
