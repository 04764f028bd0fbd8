#pragma once
#include <cstdint>

namespace Vexel {

// The looks of the pointing finger that follows a guest or a bubble.
enum class FingerStyle : int32_t { Normal = 0, Down = 1, Bang = 2 };

}  // namespace Vexel
