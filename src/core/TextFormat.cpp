/*
 * Fills numbered placeholders in one pass from left to right, copying whatever it cannot resolve.
 * Inserted arguments are not scanned again, so braces inside an argument stay as they are.
 */
#include "core/TextFormat.h"

namespace Vexel {

std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not an
        // argument in braces.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text.push_back(c);
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t end = i + 1;
            size_t index = 0;
            // Reading stops once the index is past the last argument, which also keeps a long run
            // of digits from overflowing. With three arguments "{12}" reaches 12, fails the test
            // below and is copied as written.
            while (end < format.size() && format[end] >= '0' && format[end] <= '9' && index < arguments.size()) {
                index = index * 10 + size_t(format[end] - '0');
                ++end;
            }
            if (end > i + 1 && end < format.size() && format[end] == '}' && index < arguments.size()) {
                text += arguments[index];
                i = end + 1;
                continue;
            }
        }
        text.push_back(c);
        ++i;
    }
    return text;
}

}  // namespace Vexel
