#pragma once

namespace platform {

// Points of the frame at which engine modules (tweens, animation, input, the interface event
// system) do their work. A frame runs: FrameStart, component starts, Input (taps and pointer
// events), per-frame calls, delayed calls and routines, AfterUpdate, late per-frame calls,
// AfterLateUpdate, end-of-frame calls and routines, EndOfFrame, then deferred destruction and
// a requested scene load.
enum class FramePhase { FrameStart, Input, AfterUpdate, AfterLateUpdate, EndOfFrame };

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void Step(FramePhase phase, double deltaTime) {}
    // Called before a scene is unloaded, so modules can drop what belonged to it.
    virtual void OnSceneUnloading() {}
};

}  // namespace platform
