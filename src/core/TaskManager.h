#pragma once
#include <memory>

namespace Vexel {

// Built at start-up and published; it has no behaviour of its own.
class TaskManager {
public:
    // Builds the single instance, replacing any earlier one.
    static TaskManager& Build();
    static TaskManager* Instance() { return instance_.get(); }

private:
    static inline std::unique_ptr<TaskManager> instance_;
};

}  // namespace Vexel
