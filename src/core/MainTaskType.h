#pragma once
#include <cstdint>

namespace Vexel {

// The kinds of main-quest task, as the MainTask table's FinishedType numbers them.
enum class TaskType : int32_t { MIN = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7 };

}  // namespace Vexel
