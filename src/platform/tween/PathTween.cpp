/*
 * Moves a value along a Bézier path and can turn the target as it goes. Capture builds the path
 * from the value at the tween's start, ValueAt samples it by eased length, and Wrote reports the
 * facing angle after each write.
 */
#include "platform/tween/PathTween.h"

#include <cmath>
#include <numbers>

#include "platform/tween/TweenValue.h"

namespace platform {

template <class T>
PathTween<T>::PathTween(const void* key, std::function<bool()> alive, typename PropertyTween<T>::Getter get,
                        typename PropertyTween<T>::Setter set, std::vector<BezierSegment<T>> segments,
                        double duration, PathOptions<T> options)
    : PropertyTween<T>(key, std::move(alive), std::move(get), std::move(set), duration),
      segments_(std::move(segments)),
      options_(std::move(options)) {}

template <class T>
void PathTween<T>::Capture(T current) {
    // Works on a copy, so the stored segments remain the offsets or positions they were given as.
    std::vector<BezierSegment<T>> points = segments_;
    if (this->Relative()) {
        // Every point is offset from the start value, not from the previous waypoint: starting at
        // x = 5, ends of 1 and 2 become 6 and 7.
        for (BezierSegment<T>& s : points) s = {s.control1 + current, s.control2 + current, s.end + current};
    }
    path_ = BezierPath<T>(current, std::move(points), options_.samplesPerSegment);
}

template <class T>
T PathTween<T>::ValueAt(double eased) const {
    return path_.PointAt(eased);
}

template <class T>
void PathTween<T>::Wrote(T value, double eased) {
    if (!options_.orient) return;
    // A target at (1, 1) that looks at (1, 3) faces (0, 2), which gives 90 degrees.
    Vec2 facing = Planar(options_.lookAt ? *options_.lookAt - value : path_.DirectionAt(eased));
    // At the point looked at there is no direction: keep the last angle.
    if (facing.Length() <= 0) return;
    options_.orient(static_cast<float>(std::atan2(facing.y, facing.x) * 180 / std::numbers::pi));
}

template class PathTween<Vec2>;
template class PathTween<Vec3>;

}  // namespace platform
