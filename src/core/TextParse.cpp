/*
 * Reads a flag by trimming the text, lowering a copy and comparing it with the two accepted words,
 * so " True " reads as true and an empty text throws.
 */
#include "core/TextParse.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Vexel {

bool ParseFlag(std::string_view text) {
    // The parameter is unsigned char because std::isspace is undefined for negative values other
    // than EOF, which a plain char above 127 may become.
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    // The message quotes the trimmed text in its original letter case.
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace Vexel
