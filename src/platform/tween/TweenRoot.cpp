/*
 * Drives one top-level node: PlayTo cuts the time to play at each event and passes the pieces to
 * Advance. Callbacks report back through run_, and playing_ tells Complete and Kill that they were
 * called from inside one.
 */
#include "platform/tween/TweenRoot.h"

#include <algorithm>

namespace platform {

bool TweenRoot::Finished() const {
    return !node_ || run_.killed || stopped_ || (autoKill_ && node_->Completed());
}

double TweenRoot::Elapsed() const {
    return node_ ? std::max(0.0, position_ - node_->Delay()) : 0;
}

void TweenRoot::Step(double dt) {
    if (Finished() || paused_ || node_->Completed()) return;
    PlayTo(position_ + dt);
}

void TweenRoot::PlayTo(double target) {
    playing_ = true;
    started_ = true;
    // The body runs at least once, so a tween with zero span still plays.
    do {
        std::optional<double> next = node_->NextEvent(position_);
        // From 0.9 to 1.1 with an event at 1, this plays to 1 first, then to 1.1.
        double to = next && *next <= target + kTimeEpsilon ? *next : target;
        if (!node_->Advance(position_, to, run_)) {
            stopped_ = true;
            break;
        }
        position_ = to;
        if (node_->Completed()) break;
        if (run_.completeRequested) {
            run_.completeRequested = false;
            node_->EndAfterLoopAt(position_);
            target = node_->Span();
        }
    } while (position_ < target - kTimeEpsilon);
    playing_ = false;
    if (killWhenComplete_ && node_->Completed()) run_.killed = true;
}

void TweenRoot::Complete() {
    if (Finished() || node_->Completed()) return;
    if (playing_) {
        // A callback of this very tween asks: finish once the current event is done.
        run_.completeRequested = true;
        return;
    }
    node_->EndAfterLoopAt(position_);
    PlayTo(node_->Span());
}

void TweenRoot::Kill(bool complete) {
    // Killing now would cut off the remaining events, so PlayTo does it after completion.
    if (complete && playing_) {
        run_.completeRequested = true;
        killWhenComplete_ = true;
        return;
    }
    if (complete) Complete();
    run_.killed = true;
}

}  // namespace platform
