#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "platform/Math.h"

namespace platform {

// Where a block sits inside a rectangle (texts, layout groups), in reading order.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

inline constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> TextAnchorNames{{
    {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
}};

// The anchor as fractions of the rectangle: x from the left edge, y from the top edge (0, 0.5 or 1).
constexpr Vec2 AlignmentFromTopLeft(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {float(index % 3) * 0.5f, float(index / 3) * 0.5f};
}

}  // namespace platform
