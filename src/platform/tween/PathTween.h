#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/tween/BezierPath.h"
#include "platform/tween/PropertyTween.h"

namespace platform {

template <class T>
struct PathOptions {
    int samplesPerSegment = 10;
    // Receives the facing angle in degrees, counter-clockwise from +x in the x-y plane, after each
    // move; empty when the path does not turn its target.
    std::function<void(float degrees)> orient;
    // A fixed point to face; none faces along the path.
    std::optional<T> lookAt;
};

// Moves a value along a Bézier path that starts where the value is when the tween starts.
template <class T>
class PathTween : public PropertyTween<T> {
public:
    PathTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
              typename PropertyTween<T>::Setter set, std::vector<BezierSegment<T>> segments, double duration,
              PathOptions<T> options);

protected:
    void Capture(T current) override;
    T ValueAt(double eased) const override;
    void Wrote(T value, double eased) override;

private:
    std::vector<BezierSegment<T>> segments_;
    PathOptions<T> options_;
    BezierPath<T> path_;
};

}  // namespace platform
