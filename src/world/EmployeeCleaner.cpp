#include "world/EmployeeCleaner.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/EmployeeManager.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"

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

namespace {

// A piece of garbage still on the floor, or none.
Garbage* LyingGarbage(platform::GameObject& object) {
    Garbage* piece = object.GetComponent<Garbage>();
    return piece && !piece->isCollected ? piece : nullptr;
}

}  // namespace

platform::Transform* EmployeeCleaner::GetNearbyTarget() const {
    GarbageManager* garbage = GarbageManager::Instance();
    Garbage* nearest = garbage ? garbage->FindNearbyGarbage(transform()) : nullptr;
    return nearest ? &nearest->transform() : nullptr;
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
    if (!LyingGarbage(other.gameObject())) return;
    StopPicking();
    isCleaning = true;
    if (character) character->Stand();
    SetAutoSwitch(false);
    platform::Handle<platform::GameObject> piece(other.gameObject());
    PlayOnce(dasao, [this, piece] {
        if (character) character->CarryOn();
        Garbage* lying = piece ? LyingGarbage(*piece) : nullptr;
        if (lying && lying->garbageMgr) {
            // The sweep alone: no tap notification, and the player's hints stay as they are.
            lying->garbageMgr->RecycleGarbage(*lying);
            CountJob();
        }
        isCleaning = false;
        SetAutoSwitch(true);
    });
}

}  // namespace Vexel
