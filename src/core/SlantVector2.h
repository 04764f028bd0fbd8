/*
 * Names eight constant directions of length 1, with y growing upwards.
 */
#pragma once
#include "platform/Math.h"

namespace Vexel {

// The eight unit directions.
struct SlantVector2 {
    // One over the square root of two: its square is 0.5, so two such components give length 1.
    static constexpr float Diagonal = 0.70710678f;
    static constexpr platform::Vec2 Up{0, 1};
    static constexpr platform::Vec2 Down{0, -1};
    static constexpr platform::Vec2 Left{-1, 0};
    static constexpr platform::Vec2 Right{1, 0};
    static constexpr platform::Vec2 UpLeft{-Diagonal, Diagonal};
    static constexpr platform::Vec2 UpRight{Diagonal, Diagonal};
    static constexpr platform::Vec2 DownLeft{-Diagonal, -Diagonal};
    static constexpr platform::Vec2 DownRight{Diagonal, -Diagonal};
};

}  // namespace Vexel
