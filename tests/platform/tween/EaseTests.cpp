/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value. Single points are
 * compared with hand-worked values, then the curves are tested at both ends, and the back curves
 * for the size of their swing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

struct EasePoint {
    Ease ease;
    double t;
    double expected;
    // The back curves read this as the strength of the swing, the flash curves as a number of
    // flashes. One flash is a single stroke, and three give five strokes of 0.2, so Flash peaks at
    // 0.2 and is back at 0 at 0.4.
    double overshoot = kDefaultOvershoot;
};

TEST(Ease, KnownPoints) {
    const EasePoint points[] = {
        {Ease::Linear, 0.25, 0.25},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InSine, 0.5, 1 - std::sqrt(0.5)},
        {Ease::OutSine, 0.5, std::sqrt(0.5)},
        {Ease::InOutSine, 0.25, (1 - std::sqrt(0.5)) / 2},
        // (s + 1) t^3 - s t^2 with the standard overshoot s = 1.70158.
        {Ease::InBack, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
        {Ease::OutBack, 0.5, 1 - (2.70158 * 0.125 - 1.70158 * 0.25)},
        {Ease::OutBack, 0.5, 1 - (3 * 0.125 - 2 * 0.25), 2},
        {Ease::InOutBack, 0.5, 0.5},
        {Ease::OutBounce, 1 / 2.75, 1},
        {Ease::OutBounce, 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        // Two flashes by default: up, down, up in three equal strokes.
        {Ease::InOutFlash, 1.0 / 3, 1},
        {Ease::InOutFlash, 2.0 / 3, 0},
        {Ease::InOutFlash, 1.0 / 6, 0.5},
        {Ease::InOutFlash, 1.0 / 12, 0.125},
        {Ease::InOutFlash, 0.5, 0.5},
        {Ease::InOutFlash, 0.3, 0.18, 1},
        {Ease::Flash, 0.1, 0.5, 3},
        {Ease::Flash, 0.4, 0, 3},
        {Ease::InFlash, 1.0 / 6, 0.25},
        {Ease::OutFlash, 1.0 / 6, 0.75},
    };
    for (const EasePoint& p : points) {
        EXPECT_NEAR(EvaluateEase(p.ease, p.t, p.overshoot), p.expected, 1e-9)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t << " overshoot " << p.overshoot;
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Walks the enum by number up to InOutFlash; a curve declared after that one would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
        Ease ease = static_cast<Ease>(e);
        for (double overshoot : {kDefaultOvershoot, 2.0, 3.0}) {
            EXPECT_EQ(EvaluateEase(ease, 0, overshoot), 0.0) << e;
            EXPECT_EQ(EvaluateEase(ease, 1, overshoot), 1.0) << e;
            // An exact 1 at the end could hide a curve that stops short, so the value just before
            // it must be close too.
            EXPECT_NEAR(EvaluateEase(ease, 1 - 1e-7, overshoot), 1.0, 1e-5) << "jumps at the end: " << e;
        }
    }
}

TEST(Ease, BackEasesOvershootByTenPercent) {
    double highest = 0;
    double lowest = 0;
    for (int i = 0; i <= 10000; ++i) {
        highest = std::max(highest, EvaluateEase(Ease::OutBack, i / 10000.0));
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, i / 10000.0));
    }
    // The swing of (s + 1) t^3 - s t^2 is widest at t = 2s / (3(s + 1)), about 0.42, where it
    // reaches roughly -0.1. OutBack mirrors this above 1.
    EXPECT_NEAR(highest, 1.0998, 1e-3);
    EXPECT_NEAR(lowest, -0.0998, 1e-3);
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
