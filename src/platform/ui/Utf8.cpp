/*
 * Converts between UTF-8 bytes and code points. The list, count and last-start helpers all step
 * through DecodeUtf8At, so they agree on boundaries even in malformed text, and their loops end
 * because each call advances by at least one byte.
 */
#include "platform/ui/Utf8.h"

namespace platform {
namespace {
constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Needs `at` below the text's size, since the lead byte is read unchecked.
char32_t DecodeUtf8At(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead's high bits give the length: 0xE2 >> 4 is 0xE, so 3. A stray continuation byte such
    // as 0x82 gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + size_t(length) > text.size()) {
        ++at;
        return Replacement;
    }
    // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, and the value goes 0x2,
    // 0x82, 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[at + size_t(i)]);
        if (!IsContinuation(c)) {
            // Skips just the lead, so the byte that broke the sequence gets decoded in its own
            // right.
            ++at;
            return Replacement;
        }
        value = (value << 6) | (c & 0x3F);
    }
    at += size_t(length);
    return value;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) points.push_back(DecodeUtf8At(text, at));
    return points;
}

size_t LastCodePointStart(std::string_view text) {
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        start = at;
        DecodeUtf8At(text, at);
    }
    return start;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) DecodeUtf8At(text, at);
    return count;
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

}  // namespace platform
