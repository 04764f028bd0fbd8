#pragma once
#include <functional>
#include <memory>

#include "platform/DateTime.h"
#include "platform/LocalTime.h"

namespace platform {

// The local wall clock. The game reads "now" only through this, so tests and the headless
// runner decide what time it is.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    DateTime Today() const { return Now().Date(); }
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;

private:
    mutable LocalTime local_;
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

// Wall time that follows the game's own time: a fixed start plus the seconds the game has run.
// Deterministic runs (headless, scenarios) use it.
class GameTimeClock final : public Clock {
public:
    GameTimeClock(DateTime start, std::function<double()> gameSeconds)
        : start_(start), gameSeconds_(std::move(gameSeconds)) {}
    DateTime Now() const override { return start_.AddSeconds(gameSeconds_()); }

private:
    DateTime start_;
    std::function<double()> gameSeconds_;
};

// Another clock put forward: the device's clock changed under a running game (the scripted
// player's "clock" command).
class ShiftedClock final : public Clock {
public:
    explicit ShiftedClock(std::unique_ptr<Clock> base) : base_(std::move(base)) {}
    DateTime Now() const override { return base_->Now().AddSeconds(shift_); }
    void Advance(double seconds) { shift_ += seconds; }

private:
    std::unique_ptr<Clock> base_;
    double shift_ = 0;
};

}  // namespace platform
