/*
 * Works on polygons as loops of corners, with nearly everything resting on the sign of one cross
 * product. Signed area gives the winding, and multiplying by it lets the offsetting and the
 * triangulation treat clockwise loops like anticlockwise ones. The distance query combines a
 * nearest-edge search with the crossing test that decides the sign.
 */
#include "engine/math/polygon.h"

#include <limits>
#include <numeric>

namespace velmarin {
namespace {

// Keeps a needle-sharp corner from flying off.
constexpr float kMinMitre = 0.3f;

// Twice the signed area of the triangle, positive when `c` lies left of the line from `a` to `b`.
// For (0,0), (1,0), (0,1) it is 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float Winding(std::span<const Vec2> polygon) { return SignedArea(polygon) < 0 ? -1 : 1; }

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float doubled = 0;
  // A fan from corner 0. Triangles that stick out of a concave polygon are cancelled by others of
  // opposite sign, and fewer than three corners give 0.
  for (std::size_t i = 2; i < polygon.size(); ++i) doubled += Turning(polygon[0], polygon[i - 1], polygon[i]);
  return doubled / 2;
}

bool Contains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Counts the edges that cross the point's height to its right. The uneven comparison (above,
    // or not above) makes a corner exactly at that height count once where the outline passes
    // through it.
    if ((a.y > point.y) != (b.y > point.y) && (Turning(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return Length(point - Lerp(from, to, Ratio(glm::dot(point - from, along), glm::dot(along, along))));
}

float SignedDistance(std::span<const Vec2> polygon, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    nearest = std::min(nearest, DistanceToSegment(point, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return Contains(polygon, point) ? -nearest : nearest;
}

std::vector<Vec2> Expanded(std::span<const Vec2> polygon, float distance) {
  const float winding = Winding(polygon);
  const auto outward = [&](Vec2 a, Vec2 b) { return Normalize(Vec2(b.y - a.y, a.x - b.x)) * winding; };
  const std::size_t count = polygon.size();
  std::vector<Vec2> result;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = outward(polygon[(i + count - 1) % count], polygon[i]);
    const Vec2 after = outward(polygon[i], polygon[(i + 1) % count]);
    // Dividing by one plus the cosine moves both edges by the full distance: at a square corner
    // (0,-1) + (1,0) over 1 gives (1,-1).
    result.push_back(polygon[i] +
                     (before + after) * (distance / std::max(1 + glm::dot(before, after), kMinMitre)));
  }
  return result;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
  const float winding = Winding(polygon);
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](std::array<int, 3> corner) {
    const Vec2 a = polygon[corner[0]];
    const Vec2 b = polygon[corner[1]];
    const Vec2 c = polygon[corner[2]];
    // A reflex corner is no ear. A straight one passes, so it can be clipped as a flat triangle.
    if (Turning(a, b, c) * winding < 0) return false;
    return std::none_of(left.begin(), left.end(), [&](int index) {
      const Vec2 p = polygon[index];
      // Compared by position, not index, so that a repeated corner does not block its twin. A
      // point on the triangle's border does block.
      return p != a && p != b && p != c && Turning(a, b, p) * winding >= 0 &&
             Turning(b, c, p) * winding >= 0 && Turning(c, a, p) * winding >= 0;
    });
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // The last candidate is taken untested, so each round removes a corner and the loop ends even
    // when no ear is found. Five corners give three triangles.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

}  // namespace velmarin
