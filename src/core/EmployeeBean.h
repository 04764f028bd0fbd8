#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"
#include "platform/DateTime.h"

namespace Vexel {

// Builds the saved record of one employee group.
class EmployeeBean {
public:
    class Employee {
    public:
        static std::span<const RecordField<Employee>> Fields();

        int32_t EmployeeGroup = 0;
        platform::DateTime CDTime;  // end of the hiring and promotion cool-down
        int32_t workState = 0;  // 1 working, 0 resting
        platform::DateTime dueTime;  // end of the current work or rest period

        bool ShowADLock() const { return showADLock_; }
        // Raises the state change EmployeeADLock with "group,True" or "group,False".
        void SetShowADLock(bool locked);
        int32_t EmployeeLevel() const { return employeeLevel_; }
        // Raises the state change Employee with "group,level".
        void SetEmployeeLevel(int32_t level);

    private:
        bool showADLock_ = false;
        int32_t employeeLevel_ = 0;  // 0: not hired
    };

    EmployeeBean(int32_t group, int32_t level, bool adLock);

    Employee EmployeeEntity;
};

}  // namespace Vexel
