#pragma once
#include "platform/EngineModule.h"

namespace platform {

class Engine;

// Makes the main camera follow the active virtual camera (its confined position and its size),
// once per frame after the late per-frame calls, so the frame is drawn, and the next frame's taps
// are aimed, with the view the game set during the frame.
class CameraRig : public EngineModule {
public:
    explicit CameraRig(Engine& engine) : engine_(engine) {}
    // The engine's rig; the module is added on the first call.
    static CameraRig& Of(Engine& engine);

    void Follow();
    void Step(FramePhase phase, double deltaTime) override;

private:
    Engine& engine_;
};

}  // namespace platform
