#pragma once
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

// Handle to a property tween (value, jump or path).
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    // For the flash eases `overshoot` is the number of flashes.
    Tween& SetEase(Ease ease, double overshoot = kDefaultOvershoot);
    // The end (or the path's points) become offsets from the value at the tween's start.
    Tween& SetRelative(bool relative = true);

private:
    friend class TweenEngine;
    Tween(TweenEngine* engine, std::uint64_t id) : TweenOptions(engine, id) {}
};

}  // namespace platform
