#include "world/PickupEmployee.h"

#include "platform/FieldReader.h"
#include "platform/Transform.h"

namespace Vexel {

void PickupEmployee::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    fields.ReadComponent("collider2d", collider2d);
}

void PickupEmployee::SetPickupOpen(bool open) {
    if (collider2d) collider2d->SetEnabled(open);
}

void PickupEmployee::StartNewJob() {
    SetPickupOpen(false);
    // Only one job chain: a call still pending (a restart of work) would start a second one.
    CancelInvoke("StartNewJob");
    platform::Transform* target = GetNearbyTarget();
    if (!target) {
        Invoke("StartNewJob", LookAgain, [this] { StartNewJob(); });
        return;
    }
    WalkTo(target->position().xy(), [this] {
        SetPickupOpen(true);
        Invoke("StartNewJob", PickupWindow, [this] { StartNewJob(); });
    });
}

}  // namespace Vexel
