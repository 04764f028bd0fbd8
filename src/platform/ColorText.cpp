/*
 * Turns hex colour text into channels from 0 to 1, two digits at a time.
 */
#include "platform/ColorText.h"

#include <array>
#include <charconv>

namespace platform {

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::array<unsigned, 4> channels{0, 0, 0, 255};
    for (size_t i = 0; 1 + i * 2 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
        // from_chars stops at the first bad digit without an error, so "1G" is caught only by
        // `end`.
        if (error != std::errc() || end != begin + 2) return std::nullopt;
    }
    return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

}  // namespace platform
