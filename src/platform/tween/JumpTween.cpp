/*
 * Computes a straight move with parabolic hops added on the y axis. Capture fixes both ends of the
 * line when the tween starts, and ValueAt derives each position from them alone.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenValue.h"

namespace platform {

template <class T>
JumpTween<T>::JumpTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
                        typename PropertyTween<T>::Setter set, T end, float power, int count, double duration)
    : PropertyTween<T>(key, std::move(alive), std::move(get), std::move(set), duration),
      end_(end),
      power_(power),
      count_(std::max(count, 0)) {}

template <class T>
void JumpTween<T>::Capture(T current) {
    from_ = current;
    to_ = this->Relative() ? current + end_ : end_;
}

template <class T>
T JumpTween<T>::ValueAt(double eased) const {
    T line = Mix(from_, to_, eased);
    // The clamp keeps an overshooting ease from adding hops. With 2 hops, eased 0.25 gives phase
    // 0.5 and the full height, since 4 * 0.5 * 0.5 is 1; whole hop counts give no lift.
    double hops = std::clamp(eased, 0.0, 1.0) * count_;
    double phase = hops - std::floor(hops);
    return RaiseY(line, static_cast<float>(4 * power_ * phase * (1 - phase)));
}

template class JumpTween<Vec2>;
template class JumpTween<Vec3>;

}  // namespace platform
