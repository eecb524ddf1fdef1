// Finds the robot's way round the buildings and cliffs of an island, on a grid of ground points one unit
// apart.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace velmarin {

class PathFinder {
 public:
  // Looks at the island that is being played, whose level ground is at that height.
  void Survey(float groundHeight);
  // For an obstacle that the survey missed.
  void Block(Vec2 point);
  // The corners of a way to within `reach` of the goal, or else to the nearest point that there is a way to.
  std::vector<Vec2> Find(Vec2 from, Vec2 goal, float reach) const;

 private:
  bool IsClear(Vec2 from, Vec2 to) const;

  std::vector<bool> isBlocked_;
};

}  // namespace velmarin
