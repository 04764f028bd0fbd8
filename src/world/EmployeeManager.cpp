/*
 * Drives work and rest from a routine that, once a second, hands each employee's saved state and
 * due time to StaffClock and carries out its answer. OnCreate hides everybody and subscribes to
 * data changes; OnStart puts the hired ones back into their saved state and then starts the
 * routine. The saved state lives in BeanManager while IsWorking belongs to the running object, and
 * the clock is given both. A change to level 1 does not wait for the clock but starts a work
 * period at once.
 */
#include "world/EmployeeManager.h"

#include <stdexcept>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/config/TextNumber.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "world/EmployeeTuiXiaoYuanXiaoDi.h"
#include "world/EmployeeXueTuXiaoAi.h"
#include "world/EmployeeZongjan.h"
#include "world/StaffClock.h"

namespace Vexel {

void EmployeeManager::LoadFields(platform::FieldReader& fields) {
    fields.ReadObject("guardRestTran", guardRestTran);
    fields.ReadObject("chashierRestTran", chashierRestTran);
    fields.ReadObject("cleanerRestTran", cleanerRestTran);
    fields.ReadObject("zongjianRestTran", zongjianRestTran);
    fields.ReadObject("fuwuyuanRestTran", fuwuyuanRestTran);
    fields.ReadObject("xuanchuanyuanRestTran", xuanchuanyuanRestTran);
    fields.ReadObject("xuetuRestTran", xuetuRestTran);
    fields.ReadComponents("employees", employees);
    fields.ReadComponent("xiaoAi", xiaoAi);
    fields.ReadComponent("zongjian", zongjian);
    fields.ReadComponent("tuixiaoyuan", tuixiaoyuan);
}

void EmployeeManager::OnCreate() {
    if (instance_) platform::Log::Error("EmployeeManager超过一个实例存在");
    instance_ = this;
    // Everybody starts hidden; InitEmployees and the clock later show those whose level is above
    // zero.
    for (auto& employee : employees)
        if (employee) employee->gameObject().SetActive(false);
    if (GameManager* manager = GameManager::Instance())
        dataModify_ = manager->DataModifyHandle.Subscribe(
            [this](Bean id, const std::string& paras) { OnEmployeeProfileUpdateHandler(id, paras); });
}

// The subscribed callback captures this, so the subscription must not outlive the component.
void EmployeeManager::OnDestroy() { dataModify_.Reset(); }

void EmployeeManager::OnStart() {
    // Runs before the clock's first pass, so that pass already finds the employees in their saved
    // state.
    InitEmployees();
    StartRoutine(RefreshWorkRestState());
}

platform::DateTime EmployeeManager::Now() const { return engine().clock().Now(); }

void EmployeeManager::InitEmployees() {
    const BeanManager& beans = *BeanManager::Instance();
    for (auto& handle : employees) {
        IEmpolyee* employee = handle.Get();
        if (!employee) continue;
        // The try sits inside the loop, so a failure with one employee still lets the others
        // start.
        try {
            if (beans.GetEmployeeLv(employee->GroupId) <= 0) continue;
            employee->gameObject().SetActive(true);
            // Resumes the saved period: state and due time stay as they are, unlike in
            // EmployeeWork and EmployeeRest, which begin a new one.
            if (beans.GetEmployeeState(employee->GroupId) != 0) {
                employee->StartWork();
            } else {
                employee->StartRest();
            }
        } catch (const std::exception& error) {
            platform::Log::Error("employee " + std::to_string(employee->GroupId) + ": " + error.what());
        }
    }
}

platform::Routine EmployeeManager::RefreshWorkRestState() {
    while (true) {
        for (size_t i = 0; i < employees.size(); ++i)
            if (IEmpolyee* employee = employees[i].Get()) refreshEmployee(*employee);
        co_await platform::WaitSeconds{1};
    }
}

void EmployeeManager::refreshEmployee(IEmpolyee& e) {
    // A group without a saved record or a row at its level keeps its state; the others go on.
    try {
        BeanManager& beans = *BeanManager::Instance();
        const int32_t lv = beans.GetEmployeeLv(e.GroupId);
        // Not hired: the employee is hidden, and its saved state and due time are left untouched.
        if (lv <= 0) {
            e.gameObject().SetActive(false);
            return;
        }
        const Employee* row = DataManager::Instance().GetEmployee(e.GroupId, lv);
        if (!row) return;
        e.gameObject().SetActive(true);
        const StaffClock::Period period{row->WorkTime, row->RestTime, beans.GetEmployeeState(e.GroupId),
                                        beans.GetEmployeeDueTime(e.GroupId)};
        switch (StaffClock::Decide(period, e.IsWorking(), Now())) {
            case StaffClock::Call::None:
                break;
            // Starts the employee without saving, so the due time already saved still holds. The
            // Work case below saves a new period first.
            case StaffClock::Call::StartWork:
                e.StartWork();
                break;
            case StaffClock::Call::Work:
                EmployeeWork(e);
                break;
            case StaffClock::Call::Rest:
                EmployeeRest(e);
                break;
            // Rewrites only the due time, counted from now with the length StaffClock gives for
            // this period; the employee is not started again.
            case StaffClock::Call::Recount:
                beans.SetEmployeeDueTime(e.GroupId, Now().AddSeconds(StaffClock::CurrentLength(period)));
                break;
        }
    } catch (const std::exception& error) {
        platform::Log::Error("staff clock, employee " + std::to_string(e.GroupId) + ": " + error.what());
    }
}

void EmployeeManager::EmployeeWork(IEmpolyee& e) {
    e.gameObject().SetActive(true);
    BeanManager& beans = *BeanManager::Instance();
    const Employee* row = DataManager::Instance().GetEmployee(e.GroupId, beans.GetEmployeeLv(e.GroupId));
    beans.SetEmployeeState(e.GroupId, 1);
    // The period counts from now: a WorkTime of 300 saved at 12:00:00 falls due at 12:05:00.
    // Without a row the length is -1, so the period is already over when saved.
    beans.SetEmployeeDueTime(e.GroupId, Now().AddSeconds(row ? row->WorkTime : -1));
    e.StartWork();
}

void EmployeeManager::EmployeeRest(IEmpolyee& e) {
    e.gameObject().SetActive(true);
    BeanManager& beans = *BeanManager::Instance();
    const Employee* row = DataManager::Instance().GetEmployee(e.GroupId, beans.GetEmployeeLv(e.GroupId));
    // State and due time are saved before StartRest. The promoter calls this method itself when
    // its promotion ends, so its rest counts from that moment and not from the end of the planned
    // work period.
    beans.SetEmployeeState(e.GroupId, 0);
    beans.SetEmployeeDueTime(e.GroupId, Now().AddSeconds(row ? row->RestTime : -1));
    e.StartRest();
}

void EmployeeManager::UnlockEmployee(int group) {
    for (auto& employee : employees) {
        if (employee && employee->GroupId == group) {
            EmployeeWork(*employee);
            return;
        }
    }
}

void EmployeeManager::OnEmployeeProfileUpdateHandler(Bean id, const std::string& paras) {
    if (id != Bean::Employee) return;
    // A malformed payload must not stop the other listeners of the event.
    try {
        // The payload is the group, a comma and the level: "3,1" starts group 3, while "3,2"
        // changes nothing here. A missing comma is thrown into the same handler as a bad number.
        const size_t comma = paras.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("no level");
        const int32_t group = TextNumber::ParseInt32(paras.substr(0, comma));
        // Only level 1, the hiring, starts a period; a later level leaves the running one alone.
        if (TextNumber::ParseInt32(paras.substr(comma + 1)) == 1) UnlockEmployee(group);
    } catch (const std::exception& error) {
        platform::Log::Error("employee level change '" + paras + "': " + error.what());
    }
}

// An employee that is not set in the scene counts as not working.
bool EmployeeManager::IsXiaoAiWorking() const { return xiaoAi && xiaoAi->IsWorking(); }

bool EmployeeManager::IsZongjianWorking() const { return zongjian && zongjian->IsWorking(); }

void EmployeeManager::TuiXiaoYuanStart() {
    if (tuixiaoyuan) tuixiaoyuan->StartOff();
}

}  // namespace Vexel
