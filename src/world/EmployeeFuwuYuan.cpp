/*
 * Tips come from a routine that OnStart starts and that never looks at work or rest, while the
 * patrol runs on callbacks: reaching a way point moves the ring on and calls StartWork for the
 * next leg.
 */
#include "world/EmployeeFuwuYuan.h"

#include "core/config/Employee.h"
#include "platform/Transform.h"
#include "world/CoinThrower.h"
#include "world/EmployeeManager.h"

namespace Vexel {

void EmployeeFuwuYuan::OnCreate() {
    if (EmployeeManager* manager = EmployeeManager::Instance()) RestPosition = PointOf(manager->fuwuyuanRestTran);
}

void EmployeeFuwuYuan::OnStart() { StartRoutine(tipRoutine()); }

platform::Routine EmployeeFuwuYuan::tipRoutine() {
    while (true) {
        co_await platform::WaitSeconds{TipInterval};
        // Looked up for each tip; with no row or no thrower this tip is skipped uncounted and the
        // next full wait begins.
        const Employee* row = Row();
        CoinThrower* thrower = CoinThrower::Instance();
        if (!row || !thrower) continue;
        thrower->ThrowCoin(int64_t(row->SkillVal1), TipGroup, transform().position(), true);
        CountJob();
    }
}

void EmployeeFuwuYuan::OnWayPoint() {
    ring.Advance();
    StartWork();
}

}  // namespace Vexel
