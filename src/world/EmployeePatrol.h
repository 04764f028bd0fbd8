#pragma once
#include "platform/Math.h"
#include "world/IEmpolyee.h"
#include "world/WayPointRing.h"

namespace Vexel {

// An employee that works by walking its ring of way points, doing its kind's work at each one,
// and rests by walking to its rest spot. After a rest it goes on from the way point it reached.
class EmployeePatrol : public IEmpolyee {
public:
    platform::Vec2 RestPosition{};
    WayPointRing ring;

    void StartWork() override;
    void StartRest() override;

    void LoadFields(platform::FieldReader& fields) override;

protected:
    // Arrived at the current way point: the kind's work, which ends by starting the next leg.
    virtual void OnWayPoint() = 0;
    virtual void OnRestSpot() {}
    // Shows the work animation facing right, then walks on to the next way point.
    void ShowThenWalkOn(const char* animation);
};

}  // namespace Vexel
