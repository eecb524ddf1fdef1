// The uneven triangles that an island's ground and beach are cut from.
#pragma once

#include <array>
#include <vector>

#include "content/islands/island_layout.h"

namespace velmarin {

struct LandPoint {
  Vec2 at;
  // As IslandLayout gives them.
  float distance = 0;
  float beachHeight = 0;
};

// Clockwise from above.
using LandTriangle = std::array<LandPoint, 3>;

// Covers the island and its beach down to the height `lowest`.
std::vector<LandTriangle> LandGrid(const IslandLayout& layout, float lowest);

}  // namespace velmarin
