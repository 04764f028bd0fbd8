/*
 * Turns an employee row into the text arguments for its skill description.
 */
#include "upgrades/EmployeeSkillText.h"

#include <cstdio>


namespace Vexel {

std::string EmployeeSkillText::Number(double value) {
    char text[32];
    // Seven significant digits, trailing zeros dropped: 1.50 gives 1.5.
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

std::vector<std::string> EmployeeSkillText::Arguments(const Employee& row) {
    return {Number(row.SkillVal1), Number(row.SkillVal2), Number(row.SkillVal3), Number(row.WorkTime),
            Number(row.RestTime)};
}

}  // namespace Vexel
