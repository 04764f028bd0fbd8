/*
 * Checks typed debug values and refuses bad ones by throwing DebugRefused with a message that
 * names the value.
 */
#include "ui/DebugChecks.h"

#include <limits>

namespace Vexel {

int32_t DebugChecks::Amount(const DebugInput<int64_t>& input) {
    // Read as 64 bits, so 2147483648 is refused instead of wrapping to a negative amount.
    const int64_t amount = Whole(input, "Val");
    if (amount < 1 || amount > std::numeric_limits<int32_t>::max()) {
        throw DebugRefused("Val " + std::to_string(amount) + " is no amount: give a whole number from 1 to " +
                           std::to_string(std::numeric_limits<int32_t>::max()));
    }
    return int32_t(amount);
}

int32_t DebugChecks::Level(int32_t level, size_t rows, bool& clamped) {
    if (level < 0) throw DebugRefused("level " + std::to_string(level) + " is below 0");
    // With 5 rows, level 4 stays and level 7 becomes 4 with `clamped` set; `rows` must be at least
    // 1.
    clamped = size_t(level) >= rows;
    return clamped ? int32_t(rows) - 1 : level;
}

void DebugChecks::Fits(int64_t held, int32_t count, int64_t most, const std::string& what) {
    // The sum is taken in 64 bits. Holding 95 of at most 100, a count of 5 fits and 6 is refused.
    if (held + count > most) {
        throw DebugRefused(what + " holds " + std::to_string(held) + " and takes at most " + std::to_string(most));
    }
}

}  // namespace Vexel
