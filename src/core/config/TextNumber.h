#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Vexel {

// Numbers held as text, read and written in the invariant culture ("." is the decimal point on every
// machine), so a table or a save never means something else on another device. Malformed text
// throws std::invalid_argument, a value beyond the type's range std::out_of_range.
class TextNumber {
public:
    // Optional surrounding white space and a leading sign, then digits only.
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    // White space, a leading sign, "," thousands separators, a "." decimal point and an exponent.
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);

    // The shortest text that reads back as the same value.
    static std::string FormatReal(double value);
};

}  // namespace Vexel
