#pragma once
#include <ctime>
#include <optional>

#include "platform/DateTime.h"

namespace platform {

// Converts whole seconds of the wall clock to the local date and time. The conversion is costly
// and the game reads the clock many times a second, so the last second converted is remembered:
// a second always converts to the same fields, daylight-saving changes included.
class LocalTime {
public:
    DateTime Of(std::time_t seconds);

private:
    std::optional<std::time_t> second_;
    DateTime local_;
};

}  // namespace platform
