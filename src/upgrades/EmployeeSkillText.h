#pragma once
#include <string>

#include "core/config/Employee.h"

namespace Vexel {

// What an employee does at a level: the row's skill text (a key) resolved and filled with its three
// skill values and its work and rest seconds, each as a plain number (5, 1.5).
class EmployeeSkillText {
public:
    static std::string Of(const Employee& row);
    // A number in the general form: no decimal point for a whole value.
    static std::string Number(double value);
};

}  // namespace Vexel
