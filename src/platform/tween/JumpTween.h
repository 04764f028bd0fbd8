#pragma once
#include "platform/tween/PropertyTween.h"

namespace platform {

// A straight move to an end position with `count` parabolic hops of height `power` on the y axis
// on top of it; the hops touch the straight line between them and it ends exactly at the end.
template <class T>
class JumpTween : public PropertyTween<T> {
public:
    JumpTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
              typename PropertyTween<T>::Setter set, T end, float power, int count, double duration);

protected:
    void Capture(T current) override;
    T ValueAt(double eased) const override;

private:
    T end_;
    float power_;
    int count_;
    T from_{};
    T to_{};
};

}  // namespace platform
