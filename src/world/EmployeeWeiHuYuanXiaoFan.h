#pragma once
#include <cstdint>
#include <vector>

#include "world/EmployeePatrol.h"

namespace Vexel {

// The maintenance worker: visits the production lines in turn and brings forward the end of
// every one that is producing.
class EmployeeWeiHuYuanXiaoFan : public EmployeePatrol {
public:
    static constexpr const char* weihu = "xiuli";

    // The decoration group of the production line at each way point, by index.
    std::vector<int32_t> serviceOfWayPoints{2800, 2900, 2700, 3000};

    void ReduceTime(int32_t currentService);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;

protected:
    void OnWayPoint() override;
};

}  // namespace Vexel
