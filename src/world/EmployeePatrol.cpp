/*
 * Walks the ring leg by leg: StartWork heads for the current point, and arriving there calls
 * OnWayPoint, which has to lead back to StartWork.
 */
#include "world/EmployeePatrol.h"

namespace Vexel {

void EmployeePatrol::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    ring.Read(fields);
}

void EmployeePatrol::StartWork() {
    IEmpolyee::StartWork();
    SetAutoSwitch(true);
    if (!ring.Empty()) WalkTo(ring.Current(), [this] { OnWayPoint(); });
}

void EmployeePatrol::StartRest() {
    IEmpolyee::StartRest();
    SetAutoSwitch(true);
    if (character) character->CarryOn();
    WalkTo(RestPosition, [this] { OnRestSpot(); });
}

void EmployeePatrol::ShowThenWalkOn(const char* animation) {
    SetAutoSwitch(false);
    Face(1);
    PlayOnce(animation, [this] {
        SetAutoSwitch(true);
        // Must come before StartWork, which would otherwise head for the point just served.
        ring.Advance();
        CountJob();
        StartWork();
    });
}

}  // namespace Vexel
