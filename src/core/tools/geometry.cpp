#include "core/game_tools.h"

namespace velmarin {

Vec3 GameTools::RandomInsideCircle(float radius) { return OnGround(Random().InsideUnitCircle() * radius); }

Vec3 GameTools::RandomOnCircle(float radius) {
  return OnGround(Normalize(Random().InsideUnitCircle()) * radius);
}

bool GameTools::IsPointInBorder(std::span<const Vec3> borderPoints, Vec3 point) {
  if (borderPoints.size() < 3) return false;
  // Inside is where a line from the point toward -x crosses the border an odd number of times.
  bool isInside = false;
  Vec3 from = borderPoints.back();
  for (const Vec3& to : borderPoints) {
    if ((from.z < point.z) != (to.z < point.z)) {
      const float crossingX = to.x + (point.z - to.z) / (from.z - to.z) * (from.x - to.x);
      if (crossingX < point.x) isInside = !isInside;
    }
    from = to;
  }
  return isInside;
}

}  // namespace velmarin
