/*
 * Supplies random numbers and bytes from one generator. FromEntropy takes a 64-bit seed from the
 * system; after that both Range methods draw from engine_, so each draw shifts the results of
 * later callers. CryptoBytes advances engine_ only in deterministic mode.
 */
#include "platform/RandomSource.h"

#include <sys/random.h>

#include <stdexcept>

namespace platform {
namespace {
void FillFromSystem(uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
        // written.
        ssize_t got = getrandom(out + done, count - done, 0);
        if (got < 0) throw std::runtime_error("the system random source failed");
        done += size_t(got);
    }
}
// Dividing the top 53 bits by 2^53 - 1 lets the result reach exactly 1.
float Range01(uint64_t bits) { return float(double(bits >> 11) / double((uint64_t(1) << 53) - 1)); }
}  // namespace

RandomSource RandomSource::FromEntropy() {
    uint64_t seed = 0;
    FillFromSystem(reinterpret_cast<uint8_t*>(&seed), sizeof seed);
    return RandomSource(seed, false);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    // With span 10, UINT64_MAX % 10 is 5, so limit is a multiple of 10 and the top six draws are
    // repeated.
    do {
        bits = engine_();
    } while (bits >= limit);
    return int(int64_t(minInclusive) + int64_t(bits % span));
}


float RandomSource::Range(float min, float max) {
    if (max < min) return min;
    return min + (max - min) * Range01(engine_());
}

std::vector<uint8_t> RandomSource::CryptoBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (deterministic_) {
        for (auto& b : bytes) b = uint8_t(engine_() >> 56);
    } else {
        FillFromSystem(bytes.data(), count);
    }
    return bytes;
}

}  // namespace platform
