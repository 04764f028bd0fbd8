#include "upgrades/EmployeeSkillText.h"

#include <cstdio>

#include "upgrades/LocalText.h"

namespace Vexel {

std::string EmployeeSkillText::Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

std::string EmployeeSkillText::Of(const Employee& row) {
    return LocalText::Format(row.SkillDesc, {Number(row.SkillVal1), Number(row.SkillVal2), Number(row.SkillVal3),
                                             Number(row.WorkTime), Number(row.RestTime)});
}

}  // namespace Vexel
