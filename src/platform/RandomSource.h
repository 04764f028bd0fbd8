#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace platform {

// The game's one shared random source. Seeded runs are fully repeatable: in deterministic mode
// even the "cryptographic" bytes come from the seeded generator.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : engine_(seed), deterministic_(true) {}
    static RandomSource FromEntropy();

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends possible; min when max < min.
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    uint64_t NextBits() { return engine_(); }

    // Bytes from the operating system's cryptographic source (or the seeded generator).
    std::vector<uint8_t> CryptoBytes(size_t count);
    bool Deterministic() const { return deterministic_; }

private:
    RandomSource(uint64_t seed, bool deterministic) : engine_(seed), deterministic_(deterministic) {}
    std::mt19937_64 engine_;
    bool deterministic_;
};

}  // namespace platform
