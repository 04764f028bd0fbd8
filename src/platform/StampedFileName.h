#pragma once
#include <filesystem>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

// A free name beside `file` for a copy of it: "<file>.<label>-YYYYMMDD-HHMMSS" at `when`, with
// "-2", "-3", ... added when that name is taken, so copies never replace each other.
std::filesystem::path StampedFileName(const std::filesystem::path& file, std::string_view label, DateTime when);

}  // namespace platform
