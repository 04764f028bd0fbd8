#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

// Plane geometry shared by the colliders and the camera confiner. Polygons are lists of corners
// in order (either winding) and closed implicitly.
namespace geometry {

float Cross(Vec2 a, Vec2 b);
float Dot(Vec2 a, Vec2 b);
Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Inside or on the boundary of a simple polygon (convex or not).
bool PolygonContains(const std::vector<Vec2>& polygon, Vec2 p);
// The smallest convex polygon holding every point, counter-clockwise, without collinear corners.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
// The part of a convex polygon where Dot(normal, x) >= limit.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, Vec2 normal, float limit);
// The point of a convex polygon (counter-clockwise; may be degenerate) nearest to `p`.
Vec2 NearestPointInConvex(const std::vector<Vec2>& polygon, Vec2 p);
// The centres (a convex region) at which an axis-aligned rectangle of `halfExtents` lies inside
// the convex hull of `polygon`. When it fits nowhere, those at which the largest copy of it
// shrunk about its centre fits (so a view larger than the bounds rests in their middle). Empty
// when the hull has no area.
std::vector<Vec2> RectangleCentres(const std::vector<Vec2>& polygon, Vec2 halfExtents);

}  // namespace geometry
}  // namespace platform
