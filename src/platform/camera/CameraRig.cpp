/*
 * Copies position and size from the active virtual camera to the main camera, once a frame or
 * whenever Follow is called.
 */
#include "platform/camera/CameraRig.h"

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/VirtualCamera.h"

namespace platform {

CameraRig& CameraRig::Of(Engine& engine) {
    if (auto* rig = engine.Module<CameraRig>()) return *rig;
    return engine.AddModule(std::make_unique<CameraRig>(engine));
}

void CameraRig::Follow() {
    Camera* main = Camera::Main(engine_);
    VirtualCamera* rig = VirtualCamera::Active(engine_);
    // With either camera missing, the main camera keeps its current view.
    if (!main || !rig) return;
    // Confining needs the visible width, hence the main camera's aspect.
    const CameraState state = rig->State(main->aspect());
    main->transform().SetPosition(state.position);
    main->SetOrthographicSize(state.orthographicSize);
}

void CameraRig::Step(FramePhase phase, double) {
    if (phase == FramePhase::AfterLateUpdate) Follow();
}

}  // namespace platform
