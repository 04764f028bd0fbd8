#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace platform {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    std::optional<int> size;
    bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Tags are read in any letter case: <color=#RRGGBB> or #RRGGBBAA,
// <b>, <i>, <size=N> and their closing tags; they nest. A closing tag with nothing open, an
// unknown tag or a malformed value stays as written. Tagged colours keep the base alpha, so
// fading a text fades all of it. Empty runs are dropped; neighbours of one style are merged.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

}  // namespace platform
