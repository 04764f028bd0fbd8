#pragma once
#include "platform/Routine.h"
#include "world/EmployeePatrol.h"

namespace Vexel {

// The waiter: patrols its ring of way points while at work and, working or resting, drops a tip
// coin at its feet every minute from the moment it is first shown.
class EmployeeFuwuYuan : public EmployeePatrol {
public:
    static constexpr double TipInterval = 60;
    static constexpr const char* TipGroup = "fuwuyuanxiaofei";

    platform::Routine tipRoutine();

    void OnCreate() override;
    void OnStart() override;

protected:
    void OnWayPoint() override;
};

}  // namespace Vexel
