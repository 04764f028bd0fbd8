#pragma once
#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace platform {

// Reads "#RRGGBB" or "#RRGGBBAA" (alpha 255 when absent); none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace platform
