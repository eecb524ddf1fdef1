/*
 * Answers ray, sphere and overlap queries from the shape index, and turns game time into fixed
 * simulation steps. Both kinds of cast share one routine: the index offers shapes whose boxes lie
 * on the path, the solid gives the exact hit, and the hit is sorted into the caller's span. Step
 * delivers presses, advances the simulation and, if a step was due, reports triggers. Time too
 * short for a step is carried over to the next frame.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/press_watch.h"
#include "engine/physics/shape_index.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_watch.h"
#include "engine/time/time.h"

namespace velmarin {
namespace {

// Stands in for an endless cast.
constexpr float kFarthest = 1e5f;

// Game time that no step has covered yet.
double& unsteppedTime = PerRun<double>(0.0);
TriggerWatch& triggerWatch = PerRun<TriggerWatch>();
PressWatch& pressWatch = PerRun<PressWatch>();

bool IsSeen(const PlacedShape& shape, Triggers triggers) {
  return triggers == Triggers::Include || !shape.collider.isTrigger;
}

// Keeps the nearest hits in order, and drops the farthest when there is no more room.
int InsertByDistance(const RayHit& hit, std::span<RayHit> results, int count) {
  // Equal distances keep the order in which they came. With room for two, holding 1 and 3, a hit
  // at 2 finds index 1 and overwrites the 3.
  const auto place = std::ranges::upper_bound(results.first(count), hit.distance, {}, &RayHit::distance);
  if (place == results.end()) return count;
  count = std::min(count + 1, static_cast<int>(results.size()));
  std::shift_right(place, results.begin() + count, 1);
  *place = hit;
  return count;
}

// A ray is a cast of radius 0.
int Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, std::span<RayHit> results,
         LayerMask mask, Triggers triggers) {
  direction = Normalize(direction);
  maxDistance = std::clamp(maxDistance, 0.0f, kFarthest);
  // A sphere without a direction goes on, since it may still touch something where it starts.
  if (radius <= 0 && direction == kZero) return 0;

  const btVector3 from = ToBullet(origin);
  const btVector3 margin = ToBullet(Vec3(radius));
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  // Growing the box by the radius turns the sphere into a ray. The grown corners stay square, so
  // this lets some near misses through to the exact test.
  const auto isOnTheWay = [&](const btDbvtVolume& box) {
    const btVector3 corners[2] = {box.Mins() - margin, box.Maxs() + margin};
    btScalar entry = 0;
    return btRayAabb2(from, inverse, signs, corners, entry, 0, maxDistance);
  };

  int count = 0;
  shapeIndex.Search(mask.Bits(), isOnTheWay, [&](const PlacedShape& shape) {
    if (!IsSeen(shape, triggers)) return true;
    const Solid& solid = shape.GetSolid();
    std::optional<RayHit> hit = radius > 0 ? solid.CastSphere(origin, radius, direction, maxDistance)
                                           : solid.CastRay(origin, direction, maxDistance);
    if (hit) {
      hit->collider = shape.collider;
      count = InsertByDistance(*hit, results, count);
    }
    // The trees are not in order of distance, so even a full span must not end the search.
    return true;
  });
  return count;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                       Triggers triggers) {
  RayHit hit;
  if (RaycastAll(origin, direction, maxDistance, {&hit, 1}, mask, triggers) == 0) return std::nullopt;
  return hit;
}

int Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> results,
                        LayerMask mask, Triggers triggers) {
  return Cast(origin, 0, direction, maxDistance, results, mask, triggers);
}

int Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                           std::span<RayHit> results, LayerMask mask, Triggers triggers) {
  return Cast(origin, radius, direction, maxDistance, results, mask, triggers);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask mask,
                           Triggers triggers) {
  // The visit writes before it checks for room, so an empty span has to be caught here.
  if (results.empty()) return 0;
  std::size_t count = 0;
  shapeIndex.SearchIn(mask.Bits(), Around(center, center, radius), [&](const PlacedShape& shape) {
    if (IsSeen(shape, triggers) && shape.GetSolid().Touches(center, radius))
      results[count++] = &shape.collider;
    return count < results.size();
  });
  return static_cast<int>(count);
}

void Physics::SetCollidingLayers(Layer layer, LayerMask others) {
  shapeIndex.SetCollidingLayers(layer, others);
}

void Physics::Step() {
  // Comes before the test for standing time, so presses still arrive while the game is paused.
  pressWatch.Report();
  if (Time::Delta() == 0) return;
  unsteppedTime += Time::Delta();
  // With 0.015 left over and a frame of 0.03, 0.045 is due: two steps, 0.005 kept, and a progress
  // of 0.25.
  const int steps = static_cast<int>(unsteppedTime / kStep);
  unsteppedTime -= steps * static_cast<double>(kStep);
  simulation.Advance(steps, static_cast<float>(unsteppedTime / kStep));
  if (steps > 0) triggerWatch.Report();
}

}  // namespace velmarin
