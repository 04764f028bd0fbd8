/*
 * Answers plane queries on points, segments and polygons, mostly from the sign of a cross product.
 * RectangleCentres chains the larger pieces: ConvexHull puts the corners in counter-clockwise
 * order, then FittingCentres cuts that hull with ClipConvex, one half-plane per edge. The
 * functions keep no state and return new values. Winding matters for NearestPointInConvex and
 * FittingCentres, which take the left of each edge as the inside.
 */
#include "platform/Geometry2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::geometry {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = Dot(ab, ab);
    // Coinciding ends leave no direction to project on, and the division below would be by zero.
    if (length2 == 0) return a;
    // The clamp holds the projection between the ends: for a = (0,0), b = (4,0), p = (6,3), 24 /
    // 16 becomes 1 and the result is b.
    const float t = std::clamp(Dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

namespace {
// 1 when p lies left of the line from a to b, -1 when right, 0 when on it; the comparison is
// exact, without tolerance.
int Side(Vec2 a, Vec2 b, Vec2 p) {
    const float c = Cross(b - a, p - a);
    return (c > 0) - (c < 0);
}

// Tests only the bounding box, so callers first check that p is collinear with a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
}  // namespace

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int d1 = Side(c, d, a), d2 = Side(c, d, b), d3 = Side(a, b, c), d4 = Side(a, b, d);
    // Each segment's ends lie strictly on opposite sides of the other. Touching and collinear
    // cases have a zero side and fall through to the tests below.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    if (d1 == 0 && OnSegment(c, d, a)) return true;
    if (d2 == 0 && OnSegment(c, d, b)) return true;
    if (d3 == 0 && OnSegment(a, b, c)) return true;
    return d4 == 0 && OnSegment(a, b, d);
}

bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if (Side(a, b, p) == 0 && OnSegment(a, b, p)) return true;
        // Counts edges crossed by a ray towards larger x. Comparing with > at both ends counts a
        // corner at p's height once and skips horizontal edges, so the divisor is never zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // One or two distinct points have no turn to test and are returned sorted.
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {  // lower chain
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Starts at the second-last point, as the last already ends the lower chain; `lower` stops the
    // popping from removing that shared corner.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the first point again, so the repeat is dropped.
    hull.resize(k - 1);
    return hull;
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
    std::vector<Vec2> kept;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        const float da = Dot(normal, a) - limit, db = Dot(normal, b) - limit;
        if (da >= 0) kept.push_back(a);
        // The edge crosses the limit, so the crossing point is added. With da = 3 and db = -1 it
        // lies 3/4 of the way to b; differing signs keep da - db from being zero.
        if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

Vec2 NearestPointInConvex(const std::vector<Vec2>& polygon, Vec2 p) {
    const size_t n = polygon.size();
    if (n == 0) return p;
    // Fewer than three corners enclose nothing, so the search goes straight to the edges.
    bool inside = n >= 3;
    for (size_t i = 0; i < n && inside; ++i) inside = Cross(polygon[(i + 1) % n] - polygon[i], p - polygon[i]) >= 0;
    if (inside) return p;
    Vec2 best = polygon[0];
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 q = ClosestPointOnSegment(p, polygon[i], polygon[(i + 1) % n]);
        const float d = Vec2::Distance(p, q);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

namespace {
// Centres at which the rectangle scaled by `scale` fits inside the counter-clockwise hull.
std::vector<Vec2> FittingCentres(const std::vector<Vec2>& hull, Vec2 halfExtents, float scale) {
    std::vector<Vec2> region = hull;
    const size_t n = hull.size();
    for (size_t i = 0; i < n && !region.empty(); ++i) {
        const Vec2 edge = hull[(i + 1) % n] - hull[i];
        // The edge turned a quarter counter-clockwise, which points into a counter-clockwise hull.
        const Vec2 inward = Vec2{-edge.y, edge.x}.Normalized();
        // How far the rectangle extends along the normal: half extents (2,1) and normal (0.6,0.8)
        // give 2 at scale 1, so centres must stay 2 away from that edge.
        const float reach = scale * (halfExtents.x * std::abs(inward.x) + halfExtents.y * std::abs(inward.y));
        region = ClipConvex(region, inward, Dot(inward, hull[i]) + reach);
    }
    return region;
}
}  // namespace

std::vector<Vec2> RectangleCentres(const std::vector<Vec2>& polygon, Vec2 halfExtents) {
    const std::vector<Vec2> hull = ConvexHull(polygon);
    if (hull.size() < 3) return {};
    std::vector<Vec2> region = FittingCentres(hull, halfExtents, 1);
    if (region.empty()) {
        // Bisect for the largest scale that still fits; scale 0 always does.
        float fits = 0, fails = 1;
        region = hull;
        // `region` always belongs to `fits`. For a 4 by 4 hull and half extents (4,1), 0.5 fits
        // with x pinned to the middle and 0.75 fails.
        for (int i = 0; i < 32; ++i) {
            const float scale = (fits + fails) / 2;
            auto candidate = FittingCentres(hull, halfExtents, scale);
            if (candidate.empty()) {
                fails = scale;
            } else {
                fits = scale;
                region = std::move(candidate);
            }
        }
    }
    return region;
}

}  // namespace platform::geometry
