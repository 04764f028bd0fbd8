#pragma once
#include "world/EmployeePatrol.h"

namespace Vexel {

// The director: patrols, and while it works haircuts take less time. It sits down at its rest spot.
class EmployeeZongjan : public EmployeePatrol {
public:
    static constexpr const char* shuashuai = "shuashuai";

    void OnCreate() override;

protected:
    void OnWayPoint() override { ShowThenWalkOn(shuashuai); }
    void OnRestSpot() override { SitDown(1); }
};

}  // namespace Vexel
