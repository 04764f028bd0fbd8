#pragma once
#include "platform/EngineModule.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

class Engine;

// Runs the engine's tweens once per frame, after the per-frame calls, delayed calls and routines
// and before the late per-frame calls, so late calls and drawing see this frame's values.
class TweenModule : public EngineModule {
public:
    TweenEngine& tweens() { return tweens_; }
    void Step(FramePhase phase, double deltaTime) override;

    // The engine's tweens; the module is added on the first call. Hosts make that call while
    // setting the engine up: adding a module while modules are being stepped is not safe.
    static TweenEngine& Of(Engine& engine);

private:
    TweenEngine tweens_;
};

}  // namespace platform
