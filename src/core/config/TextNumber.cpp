/*
 * Converts between numbers and text without consulting the locale. Whole numbers are gathered
 * digit by digit against a 64-bit limit, and the 32-bit reader narrows that result. Real numbers
 * take two steps: the grammar check rewrites the text into a plain form, which std::from_chars
 * then converts. Error messages quote the caller's text as given, before trimming.
 */
#include "core/config/TextNumber.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Vexel {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

[[noreturn]] void NotWhole(std::string_view text) {
    throw std::invalid_argument("text " + Quoted(text) + " is not a whole number");
}

[[noreturn]] void NotReal(std::string_view text) {
    throw std::invalid_argument("text " + Quoted(text) + " is not a number");
}

// Checks the real-number grammar and returns the text without white space, "+" and thousands
// separators, ready for std::from_chars.
std::string NormaliseReal(std::string_view original) {
    std::string_view text = Trim(original);
    std::string plain;
    size_t i = 0;
    // A plus is dropped because std::from_chars refuses a leading one.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain.push_back('-');
        ++i;
    }
    // Thousands separators must group exactly three digits, so a "1,5" meant as one and a half
    // is refused instead of read as 15.
    bool digits = false;
    // Set once a comma is seen, while groupDigits counts the digits since the last one. The first
    // group may have any length, so "1234,567" reads as 1234567.
    bool grouped = false;
    size_t groupDigits = 0;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            plain.push_back(text[i]);
            digits = true;
            ++groupDigits;
        } else if (text[i] == ',' && digits && (!grouped || groupDigits == 3)) {
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // No comma follows the last group, so it is checked here: "1,234,5" ends with one digit and is
    // refused.
    if (grouped && groupDigits != 3) NotReal(original);
    if (i < text.size() && text[i] == '.') {
        plain.push_back('.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            digits = true;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
    if (!digits) NotReal(original);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain.push_back(text[i++]);
        const size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) plain.push_back(text[i++]);
        // An exponent mark needs at least one digit, so "1e" and "1e+" are refused.
        if (i == exponentStart) NotReal(original);
    }
    // Leftover text means a character that fits no part of the grammar, such as a comma after the
    // point.
    if (i != text.size()) NotReal(original);
    return plain;
}

template <class Real>
Real ParseReal(std::string_view text) {
    const std::string plain = NormaliseReal(text);
    Real value{};
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) throw std::out_of_range("number " + Quoted(text) + " is out of range");
    if (error != std::errc() || end != plain.data() + plain.size()) NotReal(text);
    return value;
}

}  // namespace

int64_t TextNumber::ParseInt64(std::string_view original) {
    std::string_view text = Trim(original);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) NotWhole(original);
    // The magnitude is gathered unsigned so that the most negative value reads without overflow.
    const uint64_t limit =
        negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) NotWhole(original);
        const uint64_t digit = uint64_t(c - '0');
        // Tests before multiplying, so the unsigned value can't pass the limit. With
        // 922337203685477580 gathered, a further 8 is refused for a positive number but accepted
        // for a negative one, whose limit is one higher.
        if (magnitude > (limit - digit) / 10)
            throw std::out_of_range("number " + Quoted(original) + " is out of range");
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return int64_t(magnitude);
    // The lowest value is returned directly because its magnitude does not fit in int64_t and so
    // can't be negated there.
    return magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
}

int32_t TextNumber::ParseInt32(std::string_view text) {
    // Text beyond 64 bits already throws here; the check below catches the rest, such as
    // 2147483648.
    const int64_t value = ParseInt64(text);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("number " + Quoted(text) + " is out of range");
    return int32_t(value);
}

float TextNumber::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
double TextNumber::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::string TextNumber::FormatReal(double value) {
    // The shortest form of a double takes at most 24 characters, so it fits.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

}  // namespace Vexel
