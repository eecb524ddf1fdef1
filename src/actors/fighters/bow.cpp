/*
 * Turns a target position into a scattered aim point within range, and launches a pooled
 * projectile at it with this bow's settings and callback.
 */
#include "actors/fighters/bow.h"

#include "core/pools/object_pool_manager.h"
#include "engine/math/random.h"

namespace velmarin {

void Bow::OnStart() {
  isAddPool = true;
  pools.Join({weapon});
}

void Bow::OnDestroy() {
  if (isAddPool) pools.Leave();
}

void Bow::ShootArrow(Vec3 targetPos) {
  const Vec3 position = object.Position();
  const float distance = Distance(position, targetPos);
  const float range = std::clamp(distance, MinimalShootRange, MaximalShootRange);
  // A target 20 away with a maximum of 10 gives a ratio of 0.5, half the way; one 2 away with a
  // minimum of 4 gives 2, a point beyond it.
  const Vec3 reached = position + (targetPos - position) * Ratio(range, distance);
  // With the defaults, a distance of 20 gives 0.5 * (1 + 2) = 1.5 units of spread.
  const float spread = SpreadFactor * (1 + distance * SpreadFactorDistanceImpact);
  const Vec3 aim = OnGround(GroundPoint(reached), targetPos.y) + Random().InsideUnitSphere() * spread;

  auto& arrow = ObjectPoolManager::objectPool[weapon]->Spawn(position, object.Rotation()).Require<Arrow>();
  // The last bow to use this projectile may have been of another camp.
  arrow.ArrowSO = overrideArrowSO.value_or(arrow.OwnSettings());
  arrow.Shoot(aim, object, ArrowFlightSpeed, Random().Range(HeightMultiplier.x, HeightMultiplier.y),
              ArrowLifeTime);
  arrow.onHit = onHit;
  arrow.isHitDestroy = isArrowHitDestroy;
}

void Bow::TryToShoot() {
  if (Target) ShootArrow(Target->Position());
}

}  // namespace velmarin
