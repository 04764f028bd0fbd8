#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Vexel {

// How a JSON value becomes a field of a configuration row or a saved record. Besides the reader's
// own conversions, a number field may hold its number as text and a text field may hold a number.
// A value that does not convert throws std::invalid_argument (std::out_of_range when too large).
class JsonConversions {
public:
    static int32_t ToInt32(const nlohmann::json& value);
    static int64_t ToInt64(const nlohmann::json& value);
    static float ToFloat(const nlohmann::json& value);
    // JSON null reads as the empty text.
    static std::string ToText(const nlohmann::json& value);
};

}  // namespace Vexel
