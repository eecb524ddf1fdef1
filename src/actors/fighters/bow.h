// Launches pooled arrows or bombs from its object, with a spread that grows with the distance.
#pragma once

#include <optional>
#include <string>

#include "actors/fighters/arrow.h"
#include "actors/fighters/shared_pools.h"
#include "engine/base/per_run.h"

namespace velmarin {

class Bow final : public Component {
 public:
  static inline auto& pools = PerRun<SharedPools>();

  // The key of the projectile's template.
  std::string weapon;
  std::optional<ArrowSO> overrideArrowSO;

  // A target outside these ranges is moved into them.
  float MaximalShootRange = 10;
  float MinimalShootRange = 4;
  float SpreadFactor = 0.5f;
  float SpreadFactorDistanceImpact = 0.1f;
  // Each arc's height factor lies between the two.
  Vec2 HeightMultiplier{1, 2};
  float ArrowFlightSpeed = 6;
  float ArrowLifeTime = 120;
  bool isArrowHitDestroy = false;

  Arrow::HitCallback onHit;
  // What the current shot takes from the robot.
  int damage = 0;
  Ref<Object> Target;
  bool isAddPool = false;

  // The bow must have started.
  void ShootArrow(Vec3 targetPos);
  // Shoots at `Target`, if there is one.
  void TryToShoot();

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace velmarin
