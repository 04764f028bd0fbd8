/*
 * Passes control between coroutine frames and records what a routine waits for. A routine and
 * those it awaits share one RoutineState, whose leaf is the frame to resume next. Awaiting a
 * routine enters it, and its final awaiter returns to the awaiting frame. The wait types only fill
 * in the state; RoutineRunner does the resuming.
 */
#include "platform/Routine.h"

#include <exception>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {
namespace {
RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }

void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait) {
    RoutineState& state = StateOf(h);
    state.leaf = h;
    state.wait = wait;
    state.suspendedFrame = Engine::Current().FrameCount();
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    auto& promise = self.promise();
    // Only the outermost frame, which has no continuation, marks the state finished. Once stopped
    // is set, the awaiting frame is not resumed.
    if (promise.continuation && !promise.state->stopped) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    if (!promise.continuation) promise.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error("a routine ended with an error: " + what);
    // The flag is shared, so an error in an awaited routine ends the whole chain.
    state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
    auto& promise = handle_.promise();
    promise.state = awaiting.promise().state;
    promise.continuation = awaiting;
    promise.state->leaf = handle_;
    // The awaited routine was created suspended; returning its handle starts it.
    return handle_;
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    Suspend(h, RoutineWait::Seconds);
    StateOf(h).resumeAt = Engine::Current().Time() + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    Suspend(h, RoutineWait::Frame);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    Suspend(h, RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    Suspend(h, RoutineWait::Until);
    StateOf(h).until = condition;
}

}  // namespace platform
