#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 helpers for texts and typed input. Malformed bytes read as U+FFFD, one per byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// Decodes the code point starting at byte `at` and moves `at` past it.
char32_t DecodeUtf8At(std::string_view text, size_t& at);
// Where the last code point starts (0 for an empty text).
size_t LastCodePointStart(std::string_view text);
size_t CodePointCount(std::string_view text);
void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace platform
