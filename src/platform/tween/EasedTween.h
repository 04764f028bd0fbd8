#pragma once
#include "platform/tween/Ease.h"
#include "platform/tween/TweenNode.h"

namespace platform {

// The options every property tween shares, whatever the type of value it writes.
class EasedTween : public TweenNode {
public:
    void SetEase(Ease ease, double overshoot) {
        ease_ = ease;
        overshoot_ = overshoot;
    }
    // Relative: the end (or the waypoints) are offsets from the value at the tween's start.
    void SetRelative(bool relative) { relative_ = relative; }

protected:
    double Eased(double progress) const { return EvaluateEase(ease_, progress, overshoot_); }
    bool Relative() const { return relative_; }

private:
    Ease ease_ = kDefaultEase;
    double overshoot_ = kDefaultOvershoot;
    bool relative_ = false;
};

}  // namespace platform
