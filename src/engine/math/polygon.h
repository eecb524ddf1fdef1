// Plane polygons, given by their corners in either order. They may be concave.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace velmarin {

// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> polygon);
bool Contains(std::span<const Vec2> polygon, Vec2 point);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
// The distance to the nearest edge, negative inside.
float SignedDistance(std::span<const Vec2> polygon, Vec2 point);
// Moves every edge outward by `distance`, which must be small beside the polygon's bays.
std::vector<Vec2> Expanded(std::span<const Vec2> polygon, float distance);
// Triangles of corner indices, which run the same way as the polygon.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace velmarin
