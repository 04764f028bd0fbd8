/*
 * Exposes an employee's fields as a record and announces changes of level and lock through
 * GameEvents. Both setters store the value before raising the event, so a listener reading the
 * record sees the new state.
 */
#include "core/EmployeeBean.h"

#include <string>

#include "core/GameEvents.h"

namespace Vexel {

std::span<const RecordField<EmployeeBean::Employee>> EmployeeBean::Employee::Fields() {
    // Static because the returned span only points at the array.
    static const RecordField<Employee> fields[] = {
        {"EmployeeGroup", &Employee::EmployeeGroup},
        {"ShowADLock", Property<Employee, bool>{&Employee::ShowADLock, &Employee::SetShowADLock}},
        {"EmployeeLevel", Property<Employee, int32_t>{&Employee::EmployeeLevel, &Employee::SetEmployeeLevel}},
        {"CDTime", &Employee::CDTime},
        {"workState", &Employee::workState},
        {"dueTime", &Employee::dueTime},
    };
    return fields;
}

void EmployeeBean::Employee::SetShowADLock(bool locked) {
    showADLock_ = locked;
    GameEvents::DataModify(Bean::EmployeeADLock, std::to_string(EmployeeGroup) + (locked ? ",True" : ",False"));
}

void EmployeeBean::Employee::SetEmployeeLevel(int32_t level) {
    employeeLevel_ = level;
    GameEvents::DataModify(Bean::Employee, std::to_string(EmployeeGroup) + "," + std::to_string(level));
}

EmployeeBean::EmployeeBean(int32_t group, int32_t level, bool adLock) {
    // The group goes first, since both setters put it into their event text; set later, the events
    // would name group 0.
    EmployeeEntity.EmployeeGroup = group;
    EmployeeEntity.SetEmployeeLevel(level);
    EmployeeEntity.SetShowADLock(adLock);
}

}  // namespace Vexel
