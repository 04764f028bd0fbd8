#pragma once
#include <functional>

#include "platform/tween/EasedTween.h"

namespace platform {

// A tween that writes one value of a weakly held target through a getter and a setter. The
// target's liveness is asked before every read or write (TweenNode), so once the target is gone
// the tween stops without touching it.
template <class T>
class PropertyTween : public EasedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PropertyTween(const void* key, std::function<bool()> alive, Getter get, Setter set, double duration)
        : key_(key), get_(std::move(get)), set_(std::move(set)), duration_(duration) {
        AddLiveness(std::move(alive));
    }

    bool UsesTarget(const void* key) const override { return key == key_; }

protected:
    double BodyDuration() const override { return duration_; }

    void Prepare() override { Capture(get_()); }

    bool SeekBody(double b) override {
        double eased = Eased(duration_ > 0 ? b / duration_ : 1);
        T value = ValueAt(eased);
        set_(value);
        Wrote(value, eased);
        return true;
    }

    // Called once with the value at the tween's start.
    virtual void Capture(T current) = 0;
    virtual T ValueAt(double eased) const = 0;
    // After each write, for tweens that also drive something else (a path's orientation).
    virtual void Wrote(T, double) {}

private:
    const void* key_;
    Getter get_;
    Setter set_;
    double duration_;
};

}  // namespace platform
