#pragma once
#include <functional>

#include "platform/tween/TweenOptions.h"

namespace platform {

// Handle to a sequence. Appending moves a top-level tween (or sequence) into this one; the
// added tween's own handle then reads as inactive. Build a sequence before the next frame.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // At the end of the sequence.
    Sequence& Append(const TweenRef& tween);
    // At the start time of the item added last.
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(double at, const TweenRef& tween);
    Sequence& AppendInterval(double seconds);
    // Shifts everything already placed by `seconds`.
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);
    // Kill by this key finds the sequence, and it stops silently once `alive` says no.
    Sequence& SetTarget(const void* key, std::function<bool()> alive);

private:
    friend class TweenEngine;
    Sequence(TweenEngine* engine, std::uint64_t id) : TweenOptions(engine, id) {}

    template <class F>
    Sequence& Place(const TweenRef& tween, F&& place);
};

}  // namespace platform
