#pragma once

namespace platform {

// Easing curves over a tween's progress: 0 at the start, 1 at the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Used wherever no ease is named.
constexpr Ease kDefaultEase = Ease::OutQuad;
// The back eases' overshoot; for the flash eases the parameter is the number of flashes.
constexpr double kDefaultOvershoot = 1.70158;

// The eased progress for `t` in [0, 1]; exactly 0 at or before the start and exactly 1 at or
// after the end, so every tween lands on its end value. The flash eases reach the end value
// `round(overshoot)` times (at least once) and fall back to the start in between.
double EvaluateEase(Ease ease, double t, double overshoot = kDefaultOvershoot);

}  // namespace platform
