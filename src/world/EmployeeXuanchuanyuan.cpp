/*
 * Chains one promotion through callbacks: arriving at the work spot adds the guests and starts the
 * animation, whose end begins the rest.
 */
#include "world/EmployeeXuanchuanyuan.h"

#include "core/config/Employee.h"
#include "platform/FieldReader.h"
#include "salon/TouristsManager.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeXuanchuanyuan::LoadFields(platform::FieldReader& fields) {
    IEmpolyee::LoadFields(fields);
    fields.ReadObject("workPositionTran", workPositionTran);
}

void EmployeeXuanchuanyuan::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->xuanchuanyuanRestTran);
}

void EmployeeXuanchuanyuan::StartWork() {
    IEmpolyee::StartWork();
    SetAutoSwitch(true);
    WalkTo(workPositionTran, [this] {
        SetAutoSwitch(false);
        Face(-1);
        const Employee* row = Row();
        // Without a row or a guest manager no guests are added, but the animation and the rest
        // still follow.
        if (TouristsManager* guests = TouristsManager::Instance(); guests && row)
            guests->AddBonusGuest(int32_t(row->SkillVal1));
        CountJob();
        PlayOnce(xuanchuan, [this] {
            SetAutoSwitch(true);
            // Goes through the manager rather than StartRest, so the rest state and its due time
            // are saved; otherwise the clock would still read a work period.
            if (EmployeeManager* manager = EmployeeManager::Instance()) manager->EmployeeRest(*this);
        });
    });
}

void EmployeeXuanchuanyuan::StartRest() {
    IEmpolyee::StartRest();
    SetAutoSwitch(true);
    WalkTo(RestPosition);
}

}  // namespace Vexel
