#pragma once
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/DebugInputs.h"

namespace Vexel {

// A debug command refused before it changed anything; the message says why.
class DebugRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The checks every debug command makes of its inputs before it changes anything; each throws
// DebugRefused naming the field.
class DebugChecks {
public:
    // The value of a field whose text read as a whole number.
    template <class T>
    static T Whole(const DebugInput<T>& input, std::string_view field) {
        if (!input.readable) {
            throw DebugRefused(std::string(field) + " \"" + input.text + "\" is no whole number from " +
                               std::to_string(std::numeric_limits<T>::min()) + " to " +
                               std::to_string(std::numeric_limits<T>::max()));
        }
        return input.value;
    }
    // A count of units: a whole number from 1 to 2147483647.
    static int32_t Amount(const DebugInput<int64_t>& input);
    // A level of a group with `rows` rows: negative is refused, beyond the last row is the last
    // row (`clamped` then says so).
    static int32_t Level(int32_t level, size_t rows, bool& clamped);
    // Whether `count` more units fit on top of `held` within `most`.
    static void Fits(int64_t held, int32_t count, int64_t most, const std::string& what);
};

}  // namespace Vexel
