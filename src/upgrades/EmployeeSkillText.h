#pragma once
#include <string>
#include <vector>

#include "core/config/Employee.h"

namespace Vexel {

// What an employee does at a level: the arguments of the row's skill text (a format key), its three
// skill values and its work and rest seconds, each as a plain number (5, 1.5).
class EmployeeSkillText {
public:
    static std::vector<std::string> Arguments(const Employee& row);
    // A number in the general form: no decimal point for a whole value.
    static std::string Number(double value);
};

}  // namespace Vexel
