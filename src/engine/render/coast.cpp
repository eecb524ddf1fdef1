/*
 * Turns shorelines into a grid of distances to the nearest shore. The shores come from a terrain's
 * waterline or from given outlines; the constructor lays a grid around them and Measure fills it.
 * Both factories wrap this work in a lazy value that owns its input.
 */
#include "engine/render/coast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velmarin {
namespace {

constexpr float kFinestCell = 0.45f;
constexpr float kMostCellsAcross = 640;

// Clamping keeps the nearest point between the ends. For a shore from (0, 0) to (4, 0) and the
// point (7, 4), the share 28 / 16 becomes 1, and the distance is 5.
float DistanceTo(const CoastMap::Shore& shore, Vec2 point) {
  const Vec2 along = shore.to - shore.from;
  const float share = Clamp01(Ratio(glm::dot(point - shore.from, along), glm::dot(along, along)));
  return glm::length(point - shore.from - along * share);
}

std::vector<CoastMap::Shore> WaterlineOf(const MeshData& terrain) {
  std::vector<CoastMap::Shore> shores;
  for (std::size_t first = 0; first + 2 < terrain.indices.size(); first += 3) {
    // A triangle crosses the water with two of its edges, or with none.
    std::array<Vec2, 2> crossings;
    std::size_t count = 0;
    for (std::size_t edge = 0; edge < 3; ++edge) {
      const Vec3 a = terrain.vertices[terrain.indices[first + edge]].position;
      const Vec3 b = terrain.vertices[terrain.indices[first + (edge + 1) % 3]].position;
      // Height 0 counts as under water, so the two heights differ and the divisor is never 0.
      // Heights of 1 and -3 cross at 1 / 4 of the edge.
      if ((a.y > 0) != (b.y > 0)) crossings[count++] = GroundPoint(Lerp(a, b, a.y / (a.y - b.y)));
    }
    if (count == 2) shores.push_back({crossings[0], crossings[1]});
  }
  return shores;
}

}  // namespace

// Without shores the map stays a single cell at kReach.
CoastMap::CoastMap(std::span<const Shore> shores) : distances_{kReach} {
  if (shores.empty()) return;
  Vec2 low = shores[0].from;
  Vec2 high = low;
  for (const Shore& shore : shores) {
    low = glm::min(low, glm::min(shore.from, shore.to));
    high = glm::max(high, glm::max(shore.from, shore.to));
  }
  // The margin of kReach on each side leaves room for every distance below that limit.
  const Vec2 extent = high - low + 2 * kReach;
  origin_ = low - kReach;
  // An extent of up to 288 gets the finest cells; one of 1280 gets cells of 2, so that the grid
  // stays bounded.
  cellSize_ = std::max(kFinestCell, std::max(extent.x, extent.y) / kMostCellsAcross);
  size_ = Vec2Int(glm::ceil(extent / cellSize_)) + 1;
  Measure(shores);
}

// The cells on each shore are given that shore; two sweeps then offer every cell those of its neighbours.
void CoastMap::Measure(std::span<const Shore> shores) {
  distances_.assign(static_cast<std::size_t>(size_.x) * size_.y, kReach);
  std::vector<const Shore*> nearest(distances_.size());
  // Measures the true distance to the offered shore instead of adding up steps between cells. As
  // cells start at kReach, a shore that far away or farther is never taken.
  const auto offer = [&](Vec2Int cell, const Shore* shore) {
    const std::size_t index = IndexOf(cell);
    if (!shore || shore == nearest[index]) return;
    const float distance = DistanceTo(*shore, PointAt(cell));
    if (distance >= distances_[index]) return;
    distances_[index] = distance;
    nearest[index] = shore;
  };

  for (const Shore& shore : shores) {
    // The added 1 avoids a division by zero for a shore without length, and keeps steps shorter
    // than a cell: length 1 with cells of 0.45 gives 3 steps.
    const int steps = static_cast<int>(Length(shore.to - shore.from) / cellSize_) + 1;
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point = Lerp(shore.from, shore.to, static_cast<float>(step) / static_cast<float>(steps));
      // The margin keeps this positive, so the conversion rounds down and the four corners enclose
      // the point.
      const Vec2Int cell((point - origin_) / cellSize_);
      for (int corner = 0; corner < 4; ++corner) offer(cell + Vec2Int(corner % 2, corner / 2), &shore);
    }
  }

  // The first sweep carries shores towards higher rows, the second towards lower ones. The
  // outermost cells are skipped, which keeps all neighbours inside the grid; they lie at least
  // kReach from any shore anyway.
  for (const int way : {1, -1}) {
    for (int row = 1; row < size_.y - 1; ++row) {
      const int y = way > 0 ? row : size_.y - 1 - row;
      for (int x = 1; x < size_.x - 1; ++x) {
        for (const Vec2Int& from : {Vec2Int(x - 1, y - way), {x, y - way}, {x + 1, y - way}, {x - 1, y}}) {
          offer({x, y}, nearest[IndexOf(from)]);
        }
      }
      // The pass above carried shores only to higher x within the row; this one carries them back.
      for (int x = size_.x - 2; x > 0; --x) offer({x, y}, nearest[IndexOf({x + 1, y})]);
    }
  }
}

Coast CoastOfTerrain(Mesh terrain) {
  return {"Coast", [terrain = std::move(terrain)] { return CoastMap(WaterlineOf(*terrain)); }};
}

Coast CoastOfOutlines(std::vector<std::vector<Vec2>> outlines) {
  return {"Coast", [outlines = std::move(outlines)] {
            std::vector<CoastMap::Shore> shores;
            for (const std::vector<Vec2>& outline : outlines) {
              for (std::size_t i = 0; i < outline.size(); ++i) {
                // The remainder joins the last point to the first: with 4 points, the fourth shore
                // runs from point 3 to point 0.
                shores.push_back({outline[i], outline[(i + 1) % outline.size()]});
              }
            }
            return CoastMap(shores);
          }};
}

}  // namespace velmarin
