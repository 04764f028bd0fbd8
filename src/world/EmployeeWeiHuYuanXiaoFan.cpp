/*
 * Matches way points to production lines by index and, when the repair animation ends, brings that
 * line's saved end time forward and walks on.
 */
#include "world/EmployeeWeiHuYuanXiaoFan.h"

#include "core/BeanManager.h"
#include "core/config/Employee.h"
#include "core/links/ProductionLink.h"
#include "platform/FieldReader.h"

namespace Vexel {

void EmployeeWeiHuYuanXiaoFan::LoadFields(platform::FieldReader& fields) {
    EmployeePatrol::LoadFields(fields);
    fields.Read("serviceOfWayPoints", serviceOfWayPoints);
    // Checked at loading because OnWayPoint indexes this list by way point without a check of its
    // own.
    if (serviceOfWayPoints.size() < ring.WayPoints.size())
        fields.Fail("serviceOfWayPoints", "needs a production line for every way point");
}

void EmployeeWeiHuYuanXiaoFan::OnCreate() { RestPosition = Position(); }

void EmployeeWeiHuYuanXiaoFan::OnWayPoint() {
    // Read before Advance changes the index; the callback keeps this copy.
    const int32_t currentService = serviceOfWayPoints[size_t(ring.currentWayPoint)];
    ring.Advance();
    if (character) character->Stand();
    SetAutoSwitch(false);
    PlayOnce(weihu, [this, currentService] {
        if (character) character->CarryOn();
        SetAutoSwitch(true);
        ReduceTime(currentService);
        CountJob();
        StartWork();
    });
}

void EmployeeWeiHuYuanXiaoFan::ReduceTime(int32_t currentService) {
    // A line that is not producing is left alone, though the visit still counts as a job.
    if (!ProductionLink::Get().IsProducing(currentService)) return;
    const Employee* row = Row();
    if (!row) return;
    BeanManager& beans = *BeanManager::Instance();
    // SkillVal1 is in seconds: 30 moves an end at 10:05:00 to 10:04:30.
    beans.SetAdornProductTime(currentService, beans.GetAdornProductTime(currentService).AddSeconds(-row->SkillVal1));
}

}  // namespace Vexel
