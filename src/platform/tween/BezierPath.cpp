/*
 * Maps a fraction of a path's length to a point or a direction on it. The constructor walks the
 * cubic pieces in short straight chords and stores the running length at each knot. Locate
 * searches that table for the piece and its curve parameter, which Point and Tangent then
 * evaluate. A path without segments keeps an empty table, so callers test for that before they use
 * Locate.
 */
#include "platform/tween/BezierPath.h"

#include <algorithm>

#include "platform/Math.h"

namespace platform {

template <class T>
BezierPath<T>::BezierPath(T start, std::vector<BezierSegment<T>> segments, int samplesPerSegment)
    : start_(start), segments_(std::move(segments)), samples_(std::max(samplesPerSegment, 1)) {
    if (segments_.empty()) return;
    lengths_.push_back(0);
    T previous = start_;
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
        for (int i = 1; i <= samples_; ++i) {
            T point = Point(segment, static_cast<double>(i) / samples_);
            lengths_.push_back(lengths_.back() + (point - previous).Length());
            previous = point;
        }
    }
}

// Needs a non-empty table. With 10 samples per piece, a distance halfway between knots 13 and 14
// gives segment 1 and t = (3 + 0.5) / 10 = 0.35.
template <class T>
std::pair<std::size_t, double> BezierPath<T>::Locate(double fraction) const {
    std::size_t last = lengths_.size() - 1;
    double distance = std::clamp(fraction, 0.0, 1.0) * lengths_.back();
    std::size_t knot = static_cast<std::size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), distance) -
                                                lengths_.begin());
    // The search finds the first knot beyond the distance, so the interval starts one earlier. At
    // the full length it finds none, and the clamp selects the last interval instead of reading
    // past the table.
    knot = std::clamp<std::size_t>(knot, 1, last) - 1;
    double span = lengths_[knot + 1] - lengths_[knot];
    // Coinciding points give an interval of zero length, which must not become a divisor.
    double within = span > 0 ? (distance - lengths_[knot]) / span : 0;
    std::size_t segment = knot / samples_;
    double t = (static_cast<double>(knot % samples_) + within) / samples_;
    return {segment, t};
}

template <class T>
T BezierPath<T>::PointAt(double fraction) const {
    if (segments_.empty() || fraction <= 0) return start_;
    if (fraction >= 1) return segments_.back().end;
    auto [segment, t] = Locate(fraction);
    return Point(segment, t);
}

template <class T>
T BezierPath<T>::DirectionAt(double fraction) const {
    if (segments_.empty()) return T{};
    auto [segment, t] = Locate(fraction);
    return Tangent(segment, t);
}

template <class T>
T BezierPath<T>::Point(std::size_t segment, double t) const {
    const BezierSegment<T>& s = segments_[segment];
    double u = 1 - t;
    return SegmentStart(segment) * static_cast<float>(u * u * u) + s.control1 * static_cast<float>(3 * u * u * t) +
           s.control2 * static_cast<float>(3 * u * t * t) + s.end * static_cast<float>(t * t * t);
}

template <class T>
T BezierPath<T>::Tangent(std::size_t segment, double t) const {
    const BezierSegment<T>& s = segments_[segment];
    double u = 1 - t;
    return (s.control1 - SegmentStart(segment)) * static_cast<float>(3 * u * u) +
           (s.control2 - s.control1) * static_cast<float>(6 * u * t) + (s.end - s.control2) * static_cast<float>(3 * t * t);
}

template class BezierPath<Vec2>;
template class BezierPath<Vec3>;

}  // namespace platform
