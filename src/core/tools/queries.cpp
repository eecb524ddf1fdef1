/*
 * Runs physics queries into fixed buffers, one for each kind of query, and returns a span over the
 * filled front part. A result holds only until the next query of the same kind overwrites it, so a
 * caller that repeats the query while looping must copy first.
 */
#include <array>

#include "core/game_tools.h"

namespace velmarin {
namespace {

constexpr std::size_t kMostResults = 100;

// Separate buffers let a raycast run inside a loop over overlap results without disturbing them.
auto& hitColliders = PerRun<std::array<Collider*, kMostResults>>();
auto& hits = PerRun<std::array<RayHit, kMostResults>>();
auto& sphereHits = PerRun<std::array<RayHit, kMostResults>>();

}  // namespace

std::span<Collider*> GameTools::OverlapSphereNonAlloc(Vec3 position, float radius, LayerMask layerMask,
                                                      Triggers triggers) {
  return std::span(hitColliders)
      .first(Physics::OverlapSphere(position, radius, hitColliders, layerMask, triggers));
}

std::span<RayHit> GameTools::RaycastNonAlloc(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask layerMask, Triggers triggers) {
  return std::span(hits).first(
      Physics::RaycastAll(origin, direction, maxDistance, hits, layerMask, triggers));
}

std::span<RayHit> GameTools::SphereCastNonAlloc(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                LayerMask layerMask, Triggers triggers) {
  return std::span(sphereHits)
      .first(Physics::SphereCastAll(origin, radius, direction, maxDistance, sphereHits, layerMask, triggers));
}

}  // namespace velmarin
