#include "platform/PlaceholderArt.h"

#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// FNV-1a: fixed by definition, unlike std::hash.
uint32_t PathHash(std::string_view path) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : path) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Hue in degrees with fixed saturation and value, so names written on it stay readable.
Color FromHue(float hue) {
    const float saturation = 0.55f, value = 0.85f;
    const float chroma = value * saturation;
    const float x = chroma * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - chroma;
    float r = 0, g = 0, b = 0;
    switch (int(hue / 60.0f) % 6) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

Color PlaceholderColor(std::string_view path) { return FromHue(float(PathHash(path) % 360u)); }

}  // namespace platform
