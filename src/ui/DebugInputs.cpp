/*
 * Turns the text of an input field into a number while keeping the original text, so that a later
 * refusal can quote it.
 */
#include "ui/DebugInputs.h"

#include <charconv>
#include <string_view>

namespace Vexel {

template <class T>
DebugInput<T> ReadDebugInput(const std::string& text) {
    DebugInput<T> input;
    input.text = text;
    std::string_view digits = text;
    const auto blank = digits.find_first_not_of(" \t");
    if (blank == std::string_view::npos) return input;
    digits = digits.substr(blank, digits.find_last_not_of(" \t") - blank + 1);
    // std::from_chars accepts no plus sign, so "+5" is stripped to "5"; "+-5" keeps its plus and
    // fails.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    T value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end test rejects trailing text such as "12a"; the error test rejects values too large
    // for T, such as 2147483648 for int32_t.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        input.readable = false;
        return input;
    }
    input.value = value;
    return input;
}

// The template's body is in this source file, so a further number type needs its own line here.
template DebugInput<int64_t> ReadDebugInput<int64_t>(const std::string& text);
template DebugInput<int32_t> ReadDebugInput<int32_t>(const std::string& text);

}  // namespace Vexel
