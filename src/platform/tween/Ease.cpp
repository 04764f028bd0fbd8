/*
 * Evaluates the easing curves that turn a tween's linear progress into eased progress.
 * EvaluateEase settles both ends itself and hands only values strictly between 0 and 1 to the
 * curve helpers. The back curves take the overshoot as their depth, while the flash curves round
 * it to a number of flashes and reuse the plain curves as the shape of a stroke.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double InQuad(double t) { return t * t; }
double OutQuad(double t) { return 1 - (1 - t) * (1 - t); }
double InOutQuad(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

double InCubic(double t) { return t * t * t; }
double OutCubic(double t) { return 1 - std::pow(1 - t, 3); }
double InOutCubic(double t) { return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3); }

double InSine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
double OutSine(double t) { return std::sin(t * std::numbers::pi / 2); }
double InOutSine(double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }

// The squared term wins early on, so the curve first dips below 0: with s = 1.70158, t = 0.5 gives
// about -0.088. Code that uses eased values must therefore accept results outside 0 to 1.
double InBack(double t, double s) { return (s + 1) * t * t * t - s * t * t; }
double OutBack(double t, double s) { return 1 - InBack(1 - t, s); }
double InOutBack(double t, double s) {
    // The usual scaling keeps the in-out overshoot as deep as the one-sided curves'.
    double k = s * 1.525;
    return t < 0.5 ? InBack(2 * t, k) / 2 : (1 + OutBack(2 * t - 1, k)) / 2;
}

// Four parabolas that meet at 1, the floor of the bounce. The later three bottom out at 0.75,
// 0.9375 and 0.984375, so each rebound is a quarter as deep as the one before.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Alternating strokes start -> end -> start -> ... -> end, each shaped by `shape`.
double FlashCurve(double t, double overshoot, double (*shape)(double)) {
    long flashes = std::max(1L, std::lround(overshoot));
    // The count is odd so that the last stroke runs towards the end value. An overshoot of 1.70158
    // rounds to 2 flashes and 3 strokes; at t = 0.5, s is 1.5, halfway through the returning
    // stroke.
    long strokes = 2 * flashes - 1;
    double s = t * static_cast<double>(strokes);
    // Keeps the index on the last stroke if the multiplication rounds up to the stroke count.
    long stroke = std::min(static_cast<long>(s), strokes - 1);
    double v = shape(s - static_cast<double>(stroke));
    return stroke % 2 == 0 ? v : 1 - v;
}

double Identity(double t) { return t; }

}  // namespace

double EvaluateEase(Ease ease, double t, double overshoot) {
    // Fixed results at both ends keep rounding inside the curves from leaving a tween just off its
    // end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return InOutQuad(t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return OutCubic(t);
        case Ease::InOutCubic: return InOutCubic(t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return OutSine(t);
        case Ease::InOutSine: return InOutSine(t);
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return OutBack(t, overshoot);
        case Ease::InOutBack: return InOutBack(t, overshoot);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::Flash: return FlashCurve(t, overshoot, Identity);
        case Ease::InFlash: return FlashCurve(t, overshoot, InQuad);
        case Ease::OutFlash: return FlashCurve(t, overshoot, OutQuad);
        case Ease::InOutFlash: return FlashCurve(t, overshoot, InOutQuad);
    }
    return t;
}

}  // namespace platform
