#pragma once
#include "platform/tween/PropertyTween.h"

namespace platform {

// Moves a value to an end value ("to"), or from a start value back to where it was ("from").
template <class T>
class ValueTween : public PropertyTween<T> {
public:
    enum class Direction { To, From };

    ValueTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
               typename PropertyTween<T>::Setter set, T value, double duration, Direction direction);

protected:
    void Capture(T current) override;
    T ValueAt(double eased) const override;

private:
    T value_;
    Direction direction_;
    T start_{};
    T end_{};
};

}  // namespace platform
