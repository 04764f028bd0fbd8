/*
 * Fixes both ends of a blend once, when the current value is captured, and then mixes between them
 * by eased progress.
 */
#include "platform/tween/ValueTween.h"

#include "platform/tween/TweenValue.h"

namespace platform {

template <class T>
ValueTween<T>::ValueTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
                          typename PropertyTween<T>::Setter set, T value, double duration, Direction direction)
    : PropertyTween<T>(key, std::move(alive), std::move(get), std::move(set), duration),
      value_(value),
      direction_(direction) {}

template <class T>
void ValueTween<T>::Capture(T current) {
    // With a current value of 10 and a relative value of 5, To runs from 10 to 15 and From runs
    // from 15 back to 10.
    T other = this->Relative() ? current + value_ : value_;
    start_ = direction_ == Direction::To ? current : other;
    end_ = direction_ == Direction::To ? other : current;
}

template <class T>
T ValueTween<T>::ValueAt(double eased) const {
    return Mix(start_, end_, eased);
}

template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;

}  // namespace platform
