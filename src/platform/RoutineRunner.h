#pragma once
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace platform {

// Keeps the running routines and resumes them at the right point of the frame.
class RoutineRunner {
public:
    ~RoutineRunner();
    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(uint64_t id);
    void StopOwner(const void* owner);
    // Resumes the routines waiting for a frame, seconds or a condition (after per-frame calls).
    void ResumeFrameWaits(double time, uint64_t frame);
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Frees routines that ended or were stopped; never called from inside a routine.
    void Sweep();
    size_t Count() const { return states_.size(); }

private:
    void Resume(RoutineState& state);
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
};

}  // namespace platform
