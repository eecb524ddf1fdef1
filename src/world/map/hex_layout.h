// Where the cells of the world map lie. A map index is (x, 0, z) in axial hex coordinates.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/math/math.h"

namespace velmarin::hex {

// Between the middles of neighbours. It is also the scale of every tile, whose templates are 1 across.
inline constexpr float kSpacing = 1.7321f;
inline constexpr float kRowSpacing = kSpacing * 0.5f * kSpacing;

inline Vec3 OffsetOf(Vec3Int index) {
  return {(index.x + index.z * 0.5f) * kSpacing, 0, index.z * kRowSpacing};
}

inline int Steps(Vec3Int from, Vec3Int to) {
  const Vec3Int way = to - from;
  return std::max({std::abs(way.x), std::abs(way.z), std::abs(way.x + way.z)});
}

// Visits the cells that are at most `radius` steps from `middle`, by ascending x and then z.
template <class Visit>
void ForEachWithin(Vec3Int middle, int radius, Visit visit) {
  for (int x = -radius; x <= radius; ++x) {
    for (int z = -radius; z <= radius; ++z) {
      if (std::abs(x + z) <= radius) visit(middle + Vec3Int{x, 0, z});
    }
  }
}

}  // namespace velmarin::hex
