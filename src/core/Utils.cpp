/*
 * Formats amounts as short text, reads hex colours and draws random integers. Amounts get their
 * unit from the length of their decimal text, and Thousandths rounds in whole numbers, so no
 * floating-point error enters. The functions keep no state of their own.
 */
#include "core/Utils.h"

#include <array>
#include <cstdio>

#include "core/TextParse.h"
#include "platform/ColorText.h"

namespace Vexel {
namespace {

struct Magnitude {
    int64_t divisor;
    const char* suffix;
};

// Ordered by rising divisor, each 1000 times the one before; BigNumberToString relies on this when
// it computes an index and when it moves up one unit.
constexpr std::array<Magnitude, 5> Magnitudes{{
    {1'000, "K"}, {1'000'000, "M"}, {1'000'000'000, "B"}, {1'000'000'000'000, "T"}, {1'000'000'000'000'000, "q"}}};

// num / divisor in thousandths, rounded half away from zero, without losing precision.
int64_t Thousandths(int64_t num, int64_t divisor) {
    // An 18-digit amount times 1000 no longer fits in 64 bits, hence the wider type. For 1 234 567
    // in millions, adding half the divisor before dividing gives 1235, shown as 1.235M.
    const __int128 scaled = __int128(num) * 1000;
    const __int128 half = divisor / 2;
    return int64_t(scaled >= 0 ? (scaled + half) / divisor : (scaled - half) / divisor);
}

}  // namespace

std::string Utils::BigNumberToString(int64_t num) {
    const std::string plain = std::to_string(num);
    const size_t length = plain.size();
    if (length <= 3) return plain;
    // At most 18 characters pass, so the index below ends at 4, the last unit; a longer text would
    // index past the table.
    if (length >= 19) return "";
    // Lengths 4 to 6 give 0 (K), 7 to 9 give 1 (M), and so on. A minus sign counts as a character.
    size_t index = (length - 4) / 3;
    int64_t thousandths = Thousandths(num, Magnitudes[index].divisor);
    // Rounding may reach 1000 of a unit (999 999 999 is 1.000B, not 1000.000M).
    if ((thousandths >= 1'000'000 || thousandths <= -1'000'000) && index + 1 < Magnitudes.size()) {
        ++index;
        thousandths = Thousandths(num, Magnitudes[index].divisor);
    }
    // The sign is printed separately because the whole part may be 0: -500 becomes -0.500K, and a
    // zero could not carry the minus.
    const bool negative = thousandths < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(thousandths) : uint64_t(thousandths);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%llu.%03llu%s", negative ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 1000), static_cast<unsigned long long>(magnitude % 1000),
                  Magnitudes[index].suffix);
    return buffer;
}

platform::Color Utils::HexToColor(std::string_view hex) {
    auto color = platform::ParseHexColor(hex);
    if (!color) throw FormatError("'" + std::string(hex) + "' is not a colour of the form #RRGGBB or #RRGGBBAA");
    return *color;
}

int32_t Utils::GetRandomSpeed() {
    // The first byte is the lowest: 1, 0, 0, 0 gives 1, and four bytes of 255 give -1. Callers
    // must expect negative values and zero.
    auto bytes = platform::Engine::Current().random().CryptoBytes(4);
    const uint32_t value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                           uint32_t(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

}  // namespace Vexel
