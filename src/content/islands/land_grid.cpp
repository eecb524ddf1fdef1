/*
 * Lays a grid of jittered points over the island, measures the land at each, and joins neighbours
 * into triangles. Points are stored row by row, 55 to a row, and the second pass finds them again
 * by that order.
 */
#include "content/islands/land_grid.h"

#include "engine/math/random.h"

namespace velmarin {
namespace {

constexpr Vec2 kCell{2.2f, 1.9f};
constexpr Vec2Int kCells{54, 62};
constexpr float kStray = 0.5f;

}  // namespace

std::vector<LandTriangle> LandGrid(const IslandLayout& layout, float lowest) {
  RandomStream dice;
  std::vector<LandPoint> points;
  for (int row = 0; row <= kCells.y; ++row) {
    for (int column = 0; column <= kCells.x; ++column) {
      // Odd rows sit half a cell to the right: row 1, column 0 gives (-26.5, -30), which kCell
      // turns into (-58.3, -57) before the stray.
      const Vec2 cell = Vec2(column + row % 2 * 0.5f, row) - Vec2(kCells) / 2.0f;
      // Two points close in on each other by at most 1 in all, less than a triangle's height of
      // about 1.9, so none turns over.
      const Vec2 at = cell * kCell + dice.InsideUnitCircle() * kStray;
      const float distance = layout.DistanceToLand(at);
      points.push_back({at, distance, layout.BeachHeight(at, distance)});
    }
  }

  std::vector<LandTriangle> triangles;
  const auto add = [&](int a, int b, int c) {
    // One corner above `lowest` is enough, so triangles at the rim reach below it.
    if (std::max({points[a].beachHeight, points[b].beachHeight, points[c].beachHeight}) > lowest) {
      triangles.push_back({points[a], points[b], points[c]});
    }
  };
  for (int row = 0; row < kCells.y; ++row) {
    for (int column = 0; column < kCells.x; ++column) {
      const int near = row * (kCells.x + 1) + column;
      // Odd rows slant the other way. Row 0 starts with (0, 55, 1) and (55, 56, 1), row 1 with
      // (55, 111, 56) and (110, 111, 55).
      const int far = near + kCells.x + 1;
      const int shift = row % 2;
      add(near, far + shift, near + 1);
      add(far, far + 1, near + 1 - shift);
    }
  }
  return triangles;
}

}  // namespace velmarin
