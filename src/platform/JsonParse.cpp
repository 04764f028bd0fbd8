/*
 * Scans the raw text for excessive nesting, then hands it to the JSON library; the scan checks
 * nothing else.
 */
#include "platform/JsonParse.h"

#include <string>

namespace platform {
namespace {

// Throws at the first bracket that opens level MaxJsonDepth + 1, outside strings.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth counts both bracket kinds together; mismatched pairs are left to the
            // parser to reject.
            if (++depth > MaxJsonDepth)
                throw nlohmann::json::parse_error::create(
                    101, i + 1, "nesting deeper than " + std::to_string(MaxJsonDepth) + " levels", nullptr);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    CheckDepth(text);
    return nlohmann::json::parse(text.begin(), text.end());
}

}  // namespace platform
