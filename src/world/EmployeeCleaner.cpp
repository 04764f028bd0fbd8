#include "world/EmployeeCleaner.h"

#include "core/links/GarbageLink.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeCleaner::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    fields.ReadComponent("collider2d", collider2d);
}

void EmployeeCleaner::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->cleanerRestTran);
    StopPicking();
}

void EmployeeCleaner::StartWork() {
    IEmpolyee::StartWork();
    SetAutoSwitch(true);
    StartNewJob();
}

void EmployeeCleaner::StartRest() {
    IEmpolyee::StartRest();
    StopPicking();
    if (character) character->CarryOn();
    isCleaning = false;
    SetAutoSwitch(true);
    WalkTo(RestPosition, [this] { SitDown(-1); });
}

void EmployeeCleaner::StartPicking() {
    if (collider2d) collider2d->SetEnabled(true);
}

void EmployeeCleaner::StopPicking() {
    if (collider2d) collider2d->SetEnabled(false);
}

platform::Transform* EmployeeCleaner::GetNearbyTarget() const {
    return GarbageLink::Get().FindNearbyGarbage(transform());
}

void EmployeeCleaner::StartNewJob() {
    StopPicking();
    // Only one job chain: a call still pending (a restart of work) would start a second one.
    CancelInvoke("StartNewJob");
    platform::Transform* target = GetNearbyTarget();
    if (!target) {
        Invoke("StartNewJob", LookAgain, [this] { StartNewJob(); });
        return;
    }
    WalkTo(target->position().xy(), [this] {
        StartPicking();
        Invoke("StartNewJob", PickupWindow, [this] { StartNewJob(); });
    });
}

void EmployeeCleaner::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag("garbage") || isCleaning) return;
    if (!GarbageLink::Get().IsUncollectedGarbage(other.gameObject())) return;
    StopPicking();
    isCleaning = true;
    if (character) character->Stand();
    SetAutoSwitch(false);
    platform::Handle<platform::GameObject> piece(other.gameObject());
    PlayOnce(dasao, [this, piece] {
        if (character) character->CarryOn();
        if (piece && GarbageLink::Get().IsUncollectedGarbage(*piece)) {
            GarbageLink::Get().RecycleGarbage(*piece);
            CountJob();
        }
        isCleaning = false;
        SetAutoSwitch(true);
    });
}

}  // namespace Vexel
