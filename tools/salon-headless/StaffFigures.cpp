/*
 * Lists the employees with their state and job count. The "staff" key is written even without a
 * manager, then as an empty array.
 */
#include "StaffFigures.h"

#include "platform/GameObject.h"
#include "world/EmployeeManager.h"

void StaffFigures::Add(nlohmann::ordered_json& report) {
    nlohmann::ordered_json staff = nlohmann::ordered_json::array();
    if (const Vexel::EmployeeManager* manager = Vexel::EmployeeManager::Instance()) {
        for (const auto& employee : manager->employees) {
            // Empty entries and employees whose object is switched off are left out, so the array
            // can be shorter than the manager's list.
            if (!employee || !employee->gameObject().activeSelf()) continue;
            staff.push_back({{"group", employee->GroupId},
                             {"name", employee->gameObject().name()},
                             {"state", employee->IsWorking() ? "working" : "resting"},
                             {"jobs", employee->JobsDone()}});
        }
    }
    report["staff"] = staff;
}
