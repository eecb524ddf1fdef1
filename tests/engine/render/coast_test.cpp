/*
 * Compares the distance map of a coast with the exact distance to two circles, at each of its
 * points. The outlines have 90 corners, which lie at most 8 * (1 - cos 2°), about 0.005, inside
 * the true circles, so the allowed error of 0.1 is nearly all for the map.
 */
#include "engine/render/coast.h"

#include <gtest/gtest.h>

namespace velmarin {
namespace {

TEST(CoastTest, MeasuresToTheNearestOfSeveralIslands) {
  constexpr float kRadius = 8;
  constexpr int kCorners = 90;
  const std::vector<Vec2> centers{{0, 0}, {30, 12}};
  std::vector<std::vector<Vec2>> outlines;
  for (const Vec2& center : centers) {
    std::vector<Vec2>& outline = outlines.emplace_back();
    for (int i = 0; i < kCorners; ++i) {
      outline.push_back(center + GroundPoint(Euler(0, 360.0f * i / kCorners, 0) * kForward) * kRadius);
    }
  }
  const Coast coast = CoastOfOutlines(outlines);

  float worstError = 0;
  for (int y = 0; y < coast->Size().y; ++y) {
    for (int x = 0; x < coast->Size().x; ++x) {
      // The map does not count beyond its reach, so the exact value is capped there too. Distances
      // are positive on both sides of the shore.
      float exact = CoastMap::kReach;
      for (const Vec2& center : centers) {
        exact = std::min(exact, std::abs(Length(coast->PointAt({x, y}) - center) - kRadius));
      }
      worstError = std::max(worstError, std::abs(coast->DistanceAt({x, y}) - exact));
    }
  }
  EXPECT_LT(worstError, 0.1f);
}

}  // namespace
}  // namespace velmarin
