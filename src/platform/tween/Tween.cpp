#include "platform/tween/Tween.h"

#include "platform/tween/EasedTween.h"

namespace platform {

// Tween handles are only made for property tweens, which all derive from EasedTween.
Tween& Tween::SetEase(Ease ease, double overshoot) {
    return With([&](TweenNode& n) { static_cast<EasedTween&>(n).SetEase(ease, overshoot); });
}

Tween& Tween::SetRelative(bool relative) {
    return With([&](TweenNode& n) { static_cast<EasedTween&>(n).SetRelative(relative); });
}

}  // namespace platform
