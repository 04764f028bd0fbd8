#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// One cubic piece of a path: two control points and the waypoint it ends at.
template <class T>
struct BezierSegment {
    T control1;
    T control2;
    T end;
};

// A chain of cubic Bézier pieces from a start point through each segment's end, travelled at an
// even speed: the length table is sampled `samplesPerSegment` times per piece.
template <class T>
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(T start, std::vector<BezierSegment<T>> segments, int samplesPerSegment);

    // The point at `fraction` of the length (clamped to [0, 1]); exact at start and end.
    T PointAt(double fraction) const;
    // The direction of travel there (not normalised).
    T DirectionAt(double fraction) const;
    double Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    std::pair<std::size_t, double> Locate(double fraction) const;
    T Point(std::size_t segment, double t) const;
    T Tangent(std::size_t segment, double t) const;
    T SegmentStart(std::size_t segment) const { return segment == 0 ? start_ : segments_[segment - 1].end; }

    T start_{};
    std::vector<BezierSegment<T>> segments_;
    int samples_ = 1;
    std::vector<double> lengths_;
};

}  // namespace platform
