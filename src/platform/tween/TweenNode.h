#pragma once
#include <functional>
#include <optional>

namespace platform {

enum class LoopType { Restart, Yoyo };

// Times closer than this count as the same instant, so accumulated frame deltas land on events.
constexpr double kTimeEpsilon = 1e-9;

// What a callback may ask of the top-level tween that is running it.
struct TweenRun {
    bool killed = false;
    bool completeRequested = false;
};

// One timeline: a body (a property tween or a sequence) wrapped in a delay and loops.
// Local time runs from 0 over the delay and then over every loop of the body. The owner moves
// the playhead forward from one event to the next (NextEvent), so a body never jumps over a
// loop end or a nested event, and callbacks fire in time order whatever the frame rate.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    void SetDelay(double seconds) { delay_ = seconds; }
    // count < 0 loops forever; a zero-length body then runs once.
    void SetLoops(int count, LoopType type);
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void OnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void OnStepComplete(std::function<void()> callback) { onStepComplete_ = std::move(callback); }
    // The node stops silently, touching nothing, as soon as any of these says no.
    void AddLiveness(std::function<bool()> alive);

    double Delay() const { return delay_; }
    bool Forever() const { return loops_ < 0; }
    // Delay plus every loop; infinite when looping forever.
    double Span() const;
    bool Prepared() const { return prepared_; }
    bool Completed() const { return completed_; }

    // The first event strictly after local time `t`: the delay's end, a loop's end or an event
    // inside the body; none once the last loop has ended.
    std::optional<double> NextEvent(double t) const;
    // Moves the playhead forward from `from` to `to`, with no event strictly between them.
    // Writes the values at `to` and fires the events there. False when the tween must stop:
    // its target is gone or a callback killed it.
    bool Advance(double from, double to, TweenRun& run);
    // Writes the values at local time `t` without firing anything (yoyo and rewinds).
    bool Seek(double t);
    // Makes the loop in progress at `t` the last one (completing a forever loop).
    void EndAfterLoopAt(double t);
    // Back to the state before the first frame, keeping the captured start values.
    void ResetProgress();
    // A nested timeline cannot loop forever: it plays its body once.
    void MakeFinite();

    virtual bool UsesTarget(const void* key) const = 0;

protected:
    virtual double BodyDuration() const = 0;
    // Called once, when the playhead first reaches the end of the delay: captures start values.
    virtual void Prepare() {}
    // Writes the body's values at body time `b`.
    virtual bool SeekBody(double b) = 0;
    // Forward play inside one loop of the body; `entering` includes the events at `from`.
    virtual bool PlayBody(double from, double to, bool entering, TweenRun& run);
    virtual std::optional<double> NextBodyEvent(double b) const;
    // A restart loop begins: put the body's values back to their start.
    virtual bool RewindBody() { return true; }
    // A new loop begins: nested timelines play again.
    virtual void ResetBody() {}

private:
    int LoopEndingAt(double t) const;
    int LoopStartingAt(double t) const;
    bool Backward(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    bool EnterLoop(int loop);
    bool PlayInstant(TweenRun& run);
    bool FinishStep(int loop, TweenRun& run);
    bool Alive() const { return !alive_ || alive_(); }
    static bool Fire(const std::function<void()>& callback, const TweenRun& run);

    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    std::function<bool()> alive_;

    bool prepared_ = false;
    bool completed_ = false;
    int currentLoop_ = -1;
};

}  // namespace platform
