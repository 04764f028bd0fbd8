/*
 * Describes to JsonTable how the JSON members of a staff row map to its fields.
 */
#include "core/config/Employee.h"

namespace Vexel {

std::span<const RowField<Employee>> Employee::Fields() {
    // The member's type picks the conversion: SkillVal1 to SkillVal3 are floats and accept 1.5,
    // while 1.5 for an int32_t field such as WorkTime throws and stops the whole table from
    // loading.
    static const RowField<Employee> fields[] = {
        {"ID", &Employee::ID},
        {"Group", &Employee::Group},
        {"Name", &Employee::Name},
        {"Description", &Employee::Description},
        {"Level", &Employee::Level},
        {"Icon", &Employee::Icon},
        {"UpdateCost", &Employee::UpdateCost},
        {"UpdateTime", &Employee::UpdateTime},
        {"PrestigeAddition", &Employee::PrestigeAddition},
        {"SkillDesc", &Employee::SkillDesc},
        {"SkillVal1", &Employee::SkillVal1},
        {"SkillVal2", &Employee::SkillVal2},
        {"SkillVal3", &Employee::SkillVal3},
        {"WorkTime", &Employee::WorkTime},
        {"RestTime", &Employee::RestTime},
        {"Dialog", &Employee::Dialog},
        {"DialogHead", &Employee::DialogHead},
    };
    return fields;
}

}  // namespace Vexel
