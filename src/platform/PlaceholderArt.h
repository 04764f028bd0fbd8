#pragma once
#include <string_view>

#include "platform/Math.h"

namespace platform {

// The colour of the placeholder drawn for an asset the package does not ship. It follows from the
// asset's path alone, so one asset looks the same in every run and on every machine.
Color PlaceholderColor(std::string_view path);

}  // namespace platform
