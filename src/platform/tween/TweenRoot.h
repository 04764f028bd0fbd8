#pragma once
#include <cstdint>
#include <memory>

#include "platform/tween/TweenNode.h"

namespace platform {

// The playhead of one top-level tween or sequence: frame deltas in, events out in time order.
class TweenRoot {
public:
    TweenRoot(std::uint64_t id, std::unique_ptr<TweenNode> node) : id_(id), node_(std::move(node)) {}

    std::uint64_t Id() const { return id_; }
    TweenNode* Node() const { return node_.get(); }
    // Hands the timeline to a sequence; this root is then finished.
    std::unique_ptr<TweenNode> Release() { return std::move(node_); }

    void Step(double dt);
    // Plays the rest at once: every value reaches its end and every callback on the way fires.
    void Complete();
    void Kill(bool complete);
    void SetPaused(bool paused) { paused_ = paused; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }

    // Killed, stopped, handed over, or complete and auto-killed: the engine drops it.
    bool Finished() const;
    bool IsPlaying() const { return !Finished() && !paused_ && !node_->Completed(); }
    bool IsComplete() const { return node_ && node_->Completed(); }
    double Elapsed() const;
    // Has been stepped at least once.
    bool Started() const { return started_; }

private:
    void PlayTo(double target);

    std::uint64_t id_;
    std::unique_ptr<TweenNode> node_;
    TweenRun run_;
    double position_ = 0;
    bool paused_ = false;
    bool autoKill_ = true;
    bool stopped_ = false;
    bool playing_ = false;
    bool killWhenComplete_ = false;
    bool started_ = false;
};

}  // namespace platform
