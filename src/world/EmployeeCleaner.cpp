/*
 * Runs the cleaner's work and rest and sweeps up garbage touched by its trigger. A touch halts the
 * walk and plays the sweep, and the piece is recycled when the animation ends. isCleaning allows
 * one sweep at a time, and a piece must still be lying there both at the touch and at the end.
 */
#include "world/EmployeeCleaner.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/EmployeeManager.h"
#include "world/Garbage.h"
#include "world/GarbageManager.h"

namespace Vexel {

void EmployeeCleaner::OnCreate() {
    // The rest place is read once, here; without a manager RestPosition keeps the value it had.
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->cleanerRestTran);
    SetPickupOpen(false);
}

void EmployeeCleaner::StartWork() {
    IEmpolyee::StartWork();
    SetAutoSwitch(true);
    StartNewJob();
}

void EmployeeCleaner::StartRest() {
    IEmpolyee::StartRest();
    SetPickupOpen(false);
    if (character) character->CarryOn();
    // Rest also ends the cleaning state, so a touch in the next shift is not refused because of
    // it.
    isCleaning = false;
    SetAutoSwitch(true);
    WalkTo(RestPosition, [this] { SitDown(-1); });
}


namespace {

// A piece of garbage still on the floor, or none.
Garbage* LyingGarbage(platform::GameObject& object) {
    Garbage* piece = object.GetComponent<Garbage>();
    // A collected piece whose object still exists counts as none.
    return piece && !piece->isCollected ? piece : nullptr;
}

}  // namespace

platform::Transform* EmployeeCleaner::GetNearbyTarget() const {
    GarbageManager* garbage = GarbageManager::Instance();
    Garbage* nearest = garbage ? garbage->FindNearbyGarbage(transform()) : nullptr;
    return nearest ? &nearest->transform() : nullptr;
}

void EmployeeCleaner::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.CompareTag("garbage") || isCleaning) return;
    if (!LyingGarbage(other.gameObject())) return;
    // Pickup is closed and the flag set before the animation starts, so another piece touched
    // meanwhile is ignored.
    SetPickupOpen(false);
    isCleaning = true;
    if (character) character->Stand();
    SetAutoSwitch(false);
    platform::Handle<platform::GameObject> piece(other.gameObject());
    PlayOnce(dasao, [this, piece] {
        if (character) character->CarryOn();
        // Looked up afresh, since the piece may have been destroyed or collected during the sweep;
        // then nothing is recycled and no job is counted.
        Garbage* lying = piece ? LyingGarbage(*piece) : nullptr;
        if (lying && lying->garbageMgr) {
            // The sweep alone: no tap notification, and the player's hints stay as they are.
            lying->garbageMgr->RecycleGarbage(*lying);
            CountJob();
        }
        // Runs whether or not the piece was still there, otherwise the cleaner would refuse every
        // later touch until its next rest.
        isCleaning = false;
        SetAutoSwitch(true);
    });
}

}  // namespace Vexel
