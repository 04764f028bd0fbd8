/*
 * Creates the shared task manager; building again destroys the earlier object, so references to it
 * must not be kept.
 */
#include "core/TaskManager.h"

namespace Vexel {

TaskManager& TaskManager::Build() {
    instance_ = std::make_unique<TaskManager>();
    return *instance_;
}

}  // namespace Vexel
