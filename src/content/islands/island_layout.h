// An island's plan worked out into exact shapes on the ground plane.
//
// These shapes decide where trees stand, so they use only arithmetic that is exact on every platform: no
// sines.
#pragma once

#include <vector>

#include "content/islands/island_plan.h"
#include "content/islands/scenery_catalogue.h"

namespace velmarin {

struct PlacedScenery {
  const SceneryPiece* piece;
  Vec3 position;
  // Where its +x points.
  Vec2 across;
  // A fence piece is stretched along x to close its line.
  float stretch = 1;

  Quat Rotation() const { return LookRotation({-across.y, 0, across.x}); }
  Outline Footprint(float margin) const;
  // Along its x, the middle and the half width of each part that has to be gone around.
  std::vector<Vec2> SolidSpans() const;
  Outline SpanFootprint(Vec2 span, float margin) const;
};

struct IslandLayout {
  static constexpr float kPathHalfWidth = 1.25f;
  static constexpr float kSeaBedHeight = -0.6f;
  // Beyond the bound of the robot's walk.
  static constexpr float kSeaBedRadius = 110;

  explicit IslandLayout(const IslandPlan& plan);

  // The distance from the nearest terrace or islet, negative on it.
  float DistanceToLand(Vec2 point) const;
  // Of the sand that slopes from the foot of the bank into the deep.
  float BeachHeight(Vec2 point, float distanceToLand) const;

  float beachWidth;
  Outline terrace;
  std::vector<Outline> islets;
  std::vector<CliffPlan> cliffs;
  std::vector<Outline> paths;
  std::vector<PlacedScenery> scenery;
};

// A ring of 16 corners.
Outline Disc(Vec2 center, float radius);
// The rectangle that a line of this half-width covers.
Outline Strip(Vec2 from, Vec2 to, float halfWidth);

}  // namespace velmarin
