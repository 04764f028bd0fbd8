#pragma once
#include <cstdint>
#include <limits>

namespace Vexel {

// Amount arithmetic that stops at the ends of its type instead of wrapping.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = SaturatingAdd(int64_t(a), b);
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

inline int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return product;
}

// A 64-bit amount handed to a 32-bit counter: the largest counter value when it does not fit.
inline int32_t ClampToInt32(int64_t value) { return SaturatingAdd(int32_t(0), value); }

}  // namespace Vexel
