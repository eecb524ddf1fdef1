// Where land meets the sea, as the distance to the nearest shore from everywhere around it.
#pragma once

#include <span>
#include <vector>

#include "engine/base/lazy.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace velmarin {

// A grid over the ground plane.
class CoastMap {
 public:
  struct Shore {
    Vec2 from;
    Vec2 to;
  };

  // Further out than this, all is open sea.
  static constexpr float kReach = 20;

  explicit CoastMap(std::span<const Shore> shores);

  Vec2Int Size() const { return size_; }
  float CellSize() const { return cellSize_; }
  // The middle of a cell, on the ground plane.
  Vec2 PointAt(Vec2Int cell) const { return origin_ + Vec2(cell) * cellSize_; }
  // At most kReach, on either side of the shore.
  float DistanceAt(Vec2Int cell) const { return distances_[IndexOf(cell)]; }
  // Row by row.
  std::span<const float> Distances() const { return distances_; }

 private:
  std::size_t IndexOf(Vec2Int cell) const { return static_cast<std::size_t>(cell.y) * size_.x + cell.x; }
  void Measure(std::span<const Shore> shores);

  Vec2 origin_;
  float cellSize_ = 1;
  Vec2Int size_{1, 1};
  std::vector<float> distances_;
};

// Measuring takes some milliseconds, once for all the copies of a handle.
using Coast = Lazy<CoastMap>;

// The line along which a terrain that stands at the world's origin cuts the water.
Coast CoastOfTerrain(Mesh terrain);
// Closed outlines on the ground plane.
Coast CoastOfOutlines(std::vector<std::vector<Vec2>> outlines);

}  // namespace velmarin
