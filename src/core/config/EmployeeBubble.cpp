/*
 * Gives JsonTable the JSON names of an employee line's fields.
 */
#include "core/config/EmployeeBubble.h"

namespace Vexel {

std::span<const RowField<EmployeeBubble>> EmployeeBubble::Fields() {
    // Entries are found by name, so their order here does not change what is read.
    static const RowField<EmployeeBubble> fields[] = {
        {"ID", &EmployeeBubble::ID},
        {"Group", &EmployeeBubble::Group},
        {"Dialog", &EmployeeBubble::Dialog},
        {"Odds", &EmployeeBubble::Odds},
        {"Probability", &EmployeeBubble::Probability},
        {"CDTime", &EmployeeBubble::CDTime},
    };
    return fields;
}

}  // namespace Vexel
