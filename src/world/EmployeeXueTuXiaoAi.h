#pragma once
#include "world/EmployeePatrol.h"

namespace Vexel {

// The apprentice: patrols, and while it works every open hairstyle bubble confirms itself.
class EmployeeXueTuXiaoAi : public EmployeePatrol {
public:
    static constexpr const char* shuabao = "shuabao";

    void StartWork() override;
    void OnCreate() override;

protected:
    void OnWayPoint() override { ShowThenWalkOn(shuabao); }
};

}  // namespace Vexel
