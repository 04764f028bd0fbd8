/*
 * Links the JSON names of a quest task to its fields for JsonTable.
 */
#include "core/config/MainTask.h"

namespace Vexel {

std::span<const RowField<MainTask>> MainTask::Fields() {
    // Finished and FinishedType stay texts: a JSON number 3 is stored as "3".
    static const RowField<MainTask> fields[] = {
        {"ID", &MainTask::ID},
        {"Name", &MainTask::Name},
        {"Description", &MainTask::Description},
        {"Tag", &MainTask::Tag},
        {"Finished", &MainTask::Finished},
        {"FinishedType", &MainTask::FinishedType},
        {"Reward", &MainTask::Reward},
        {"RewardType", &MainTask::RewardType},
    };
    return fields;
}

}  // namespace Vexel
