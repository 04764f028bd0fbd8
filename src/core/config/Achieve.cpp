/*
 * Links the column names of the achievement table to the members of a row; a name must match its
 * JSON key exactly, whatever the member is called.
 */
#include "core/config/Achieve.h"

namespace Vexel {

std::span<const RowField<Achieve>> Achieve::Fields() {
    static const RowField<Achieve> fields[] = {
        {"ID", &Achieve::ID},         {"Group", &Achieve::Group},           {"Description", &Achieve::Description},
        {"Task", &Achieve::Task},     {"OtherGroup", &Achieve::OtherGroup}, {"TaskType", &Achieve::TaskType},
        {"Reward", &Achieve::Reward}, {"RewardType", &Achieve::RewardType},
    };
    return fields;
}

}  // namespace Vexel
