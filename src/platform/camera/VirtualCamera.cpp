/*
 * Picks the virtual camera in charge and works out the view it asks for. Rigs of all engines share
 * one list, kept current by creation and destruction; the view is the rig's own position and size,
 * with x and y adjusted by an enabled confiner on its object.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/camera/CameraConfiner.h"

namespace platform {

CameraState VirtualCamera::State(float aspect) const {
    CameraState state{transform().position(), orthographicSize_};
    auto* confiner = gameObject().GetComponent<CameraConfiner>();
    if (confiner && confiner->IsActiveAndEnabled()) {
        // Size 5 at aspect 2 asks for half extents of 10 by 5.
        const Vec2 confined = confiner->Confine(state.position.xy(), {orthographicSize_ * aspect, orthographicSize_});
        state.position = {confined, state.position.z};
    }
    return state;
}

VirtualCamera* VirtualCamera::Active(const Engine& engine) {
    VirtualCamera* active = nullptr;
    for (VirtualCamera* rig : rigs_) {
        if (&rig->engine() != &engine || !rig->IsAlive() || !rig->IsActiveAndEnabled()) continue;
        // The strict comparison keeps the earlier rig on a tie.
        if (!active || rig->priority > active->priority) active = rig;
    }
    return active;
}

void VirtualCamera::OnCreate() { rigs_.push_back(this); }

void VirtualCamera::OnDestroy() { std::erase(rigs_, this); }

void VirtualCamera::LoadFields(FieldReader& fields) {
    fields.Read("orthographicSize", orthographicSize_);
    fields.Read("priority", priority);
}

}  // namespace platform
