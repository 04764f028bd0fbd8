#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The deepest nesting of arrays and objects that content may have. Trees are walked recursively
// (conversions, the scene builder), so deeper text is refused before it is parsed at all.
constexpr int MaxJsonDepth = 100;

// Parses JSON text. Throws nlohmann::json::parse_error for malformed text and for nesting deeper
// than MaxJsonDepth, with the byte where the limit was passed.
nlohmann::json ParseJson(std::string_view text);

}  // namespace platform
