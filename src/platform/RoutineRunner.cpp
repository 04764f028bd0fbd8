/*
 * Owns the state of each started routine and resumes it when its wait is over. Start runs a
 * routine up to its first wait, and the two resume passes carry it on from there. Stopping only
 * sets a flag; Sweep later destroys the frames and removes the states.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "platform/Log.h"

namespace platform {
namespace {
// Absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet must end a wait of one
// second.
constexpr double TimeEpsilon = 1e-9;

bool Ended(const RoutineState& s) { return s.finished || s.stopped; }
}  // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& state : states_) state->top.destroy();
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    auto top = routine.Release();
    if (!top) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->top = top;
    state->leaf = top;
    top.promise().state = state.get();
    // The state lives on the heap, so this reference holds even if the routine starts others and
    // states_ grows.
    RoutineState& ref = *state;
    states_.push_back(std::move(state));
    // A routine runs at once up to its first wait, like a plain call.
    Resume(ref);
    return Ended(ref) ? RoutineHandle{} : RoutineHandle{ref.id};
}

void RoutineRunner::Resume(RoutineState& state) {
    state.until = nullptr;
    state.leaf.resume();
}

void RoutineRunner::Stop(uint64_t id) {
    for (auto& s : states_) {
        // The routine may be stopping itself, so its frame must survive until Sweep.
        if (s->id == id) s->stopped = true;
    }
}

void RoutineRunner::StopOwner(const void* owner) {
    for (auto& s : states_) {
        if (s->owner == owner) s->stopped = true;
    }
}

void RoutineRunner::ResumeFrameWaits(double time, uint64_t frame) {
    // Routines started during this pass lie beyond count and are left for a later one. Indexing
    // stays valid when states_ grows.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (Ended(s) || s.wait == RoutineWait::EndOfFrame || s.suspendedFrame >= frame) continue;
        bool ready = false;
        switch (s.wait) {
            case RoutineWait::Frame: ready = true; break;
            case RoutineWait::Seconds: ready = s.resumeAt <= time + TimeEpsilon; break;
            case RoutineWait::Until:
                try {
                    ready = s.until();
                } catch (const std::exception& error) {
                    Log::Error(std::string("a routine's wait condition failed: ") + error.what());
                    s.stopped = true;
                }
                break;
            case RoutineWait::EndOfFrame: break;
        }
        // The condition itself may have stopped the routine, so the flags are tested again.
        if (ready && !Ended(s)) Resume(s);
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (!Ended(s) && s.wait == RoutineWait::EndOfFrame) Resume(s);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) {
        if (!Ended(*s)) return false;
        s->top.destroy();
        return true;
    });
}

}  // namespace platform
