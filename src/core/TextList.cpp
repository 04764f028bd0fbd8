/*
 * Cuts comma-separated text into parts and reads them as numbers; Ints builds on Split, so both
 * see the same parts.
 */
#include "core/TextList.h"

#include "core/config/TextNumber.h"

namespace Vexel {

// The parts are views into the caller's text, which must outlive them. "a,,b" gives three parts
// with an empty middle one, "a," ends with an empty part, and an empty text gives one empty part.
std::vector<std::string_view> TextList::Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::vector<int> TextList::Ints(std::string_view text) {
    std::vector<int> numbers;
    for (std::string_view part : Split(text)) numbers.push_back(TextNumber::ParseInt32(part));
    return numbers;
}

}  // namespace Vexel
