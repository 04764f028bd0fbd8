#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/RichText.h"

namespace platform {

// One line of a wrapped text: the stretches of its runs in order (each a run with part of its
// text) and their measured width.
struct WrappedLine {
    std::vector<TextRun> runs;
    float width = 0;
};

// The width of a stretch of a run's text, in the units of the width to fill.
using RunMeasure = std::function<float(const TextRun& run, std::string_view text)>;

// Breaks rich-text runs into lines no wider than `width`: always at line feeds; where a line
// would grow too wide, after its last blank, or between two characters of which one is Chinese,
// Japanese or Korean (never before a closing mark); a word wider than a whole line breaks where
// it must, at least one character a line. Blanks at a break are dropped. A width of 0 or less
// wraps nothing.
std::vector<WrappedLine> WrapRuns(const std::vector<TextRun>& runs, float width, const RunMeasure& measure);

// Chinese, Japanese and Korean characters and other characters set a whole font size wide.
bool IsWideCharacter(char32_t c);
bool IsBlankCharacter(char32_t c);

}  // namespace platform
