#pragma once
#include "platform/Math.h"

namespace platform {

// Blends the value types tweens animate; exact at both ends (u = 0 gives a, u = 1 gives b).
inline float Mix(float a, float b, double u) { return static_cast<float>(a * (1 - u) + b * u); }
inline Vec2 Mix(Vec2 a, Vec2 b, double u) { return {Mix(a.x, b.x, u), Mix(a.y, b.y, u)}; }
inline Vec3 Mix(Vec3 a, Vec3 b, double u) { return {Mix(a.x, b.x, u), Mix(a.y, b.y, u), Mix(a.z, b.z, u)}; }

inline Vec2 RaiseY(Vec2 v, float height) { return {v.x, v.y + height}; }
inline Vec3 RaiseY(Vec3 v, float height) { return {v.x, v.y + height, v.z}; }

inline Vec2 Planar(Vec2 v) { return v; }
inline Vec2 Planar(Vec3 v) { return v.xy(); }

}  // namespace platform
