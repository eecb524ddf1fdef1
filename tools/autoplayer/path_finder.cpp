/*
 * Survey marks the grid points where something stands in the robot's way, and Find searches that
 * grid breadth first, then reduces the trail to its corners. Survey must come first, because Block
 * and Find index the grid it fills. It also wipes whatever Block has added.
 */
#include "autoplayer/path_finder.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "engine/physics/physics.h"

namespace velmarin {
namespace {

// Ground points run from -56 to 56, which makes 113 cells a side.
constexpr int kHalfSide = 56;
constexpr int kSide = 2 * kHalfSide + 1;
constexpr int kCells = kSide * kSide;
constexpr int kUnvisited = -1;
// A little more than the robot's hull, so it may be standing in a blocked cell and must be let out of it.
constexpr float kClearance = 1.15f;
constexpr float kWayOut = 1.3f;
constexpr float kSightStep = 0.4f;

// Rounds to the nearest point and clamps to stay off the rim, so each neighbour of the result is
// on the grid. The point (0, 0) is cell 56 * 113 + 56 = 6384.
int CellAt(Vec2 point) {
  const auto along = [](float value) {
    return std::clamp<int>(std::lround(value) + kHalfSide, 1, kSide - 2);
  };
  return along(point.y) * kSide + along(point.x);
}

Vec2 PointOf(int cell) { return Vec2(Vec2Int(cell % kSide - kHalfSide, cell / kSide - kHalfSide)); }

}  // namespace

void PathFinder::Survey(float groundHeight) {
  // The rim stays blocked, which keeps a search on the grid.
  isBlocked_.assign(kCells, true);
  // One slot will do, as only whether anything is there matters.
  Collider* found[1];
  for (int cell = 0; cell < kCells; ++cell) {
    if (Length(PointOf(cell)) >= kHalfSide) continue;
    const Vec3 center = OnGround(PointOf(cell)) + kUp * (groundHeight + 1);
    isBlocked_[cell] =
        Physics::OverlapSphere(center, kClearance, found, {layers::kOther}, Triggers::Ignore) > 0;
  }
}

void PathFinder::Block(Vec2 point) { isBlocked_[CellAt(point)] = true; }

std::vector<Vec2> PathFinder::Find(Vec2 from, Vec2 goal, float reach) const {
  const auto gap = [goal](int cell) { return Length(goal - PointOf(cell)); };
  const int start = CellAt(from);
  std::vector<int> cameFrom(kCells, kUnvisited);
  std::vector<int> queue{start};
  cameFrom[start] = start;
  int best = start;
  // Stops once a cell is within reach. If the queue runs dry first, best is the nearest cell that
  // can be got to.
  for (std::size_t next = 0; next < queue.size() && gap(best) > reach; ++next) {
    const int cell = queue[next];
    if (gap(cell) < gap(best)) best = cell;
    for (const int step : {1, -1, kSide, -kSide, kSide + 1, kSide - 1, 1 - kSide, -1 - kSide}) {
      const int neighbour = cell + step;
      if (neighbour < 0 || neighbour >= kCells || cameFrom[neighbour] != kUnvisited) continue;
      if (isBlocked_[neighbour] && Length(PointOf(neighbour) - from) > kWayOut) continue;
      cameFrom[neighbour] = cell;
      queue.push_back(neighbour);
    }
  }

  std::vector<Vec2> corners{PointOf(best)};
  for (int cell = best; cell != start; cell = cameFrom[cell]) {
    // A cell becomes a corner when the last corner has no clear line past it. The start is left
    // out unless it is itself the best cell, so the list is never empty.
    if (cell != best && !IsClear(corners.back(), PointOf(cameFrom[cell]))) corners.push_back(PointOf(cell));
  }
  std::ranges::reverse(corners);
  return corners;
}

bool PathFinder::IsClear(Vec2 from, Vec2 to) const {
  const int steps = static_cast<int>(Length(to - from) / kSightStep);
  for (int step = 1; step < steps; ++step) {
    if (isBlocked_[CellAt(Lerp(from, to, Ratio(step, steps)))]) return false;
  }
  return true;
}

}  // namespace velmarin
