// The soldiers who shoot with a Bow. They also take on targets outside the area that they may walk in.
#pragma once

#include "actors/fighters/attack_human.h"
#include "actors/fighters/shared_pools.h"
#include "engine/base/per_run.h"

namespace velmarin {

class Bow;

class RangedHuman : public AttackHuman {
 public:
  // The first among its children, once it has started.
  Ref<Bow> bow;

  bool CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const override;
  void AttackTarget(Vec3 point) override;

 protected:
  void OnStart() override;
};

// It hits other shooters harder.
class Archer final : public RangedHuman {
 public:
  void DoDamage(Ref<Object> target, Vec3 hitPoint) override;
};

// Its bombs burst on impact and hurt everything near.
class Bomberman final : public RangedHuman {
 public:
  static inline auto& pools = PerRun<SharedPools>();

  LayerMask damageLayer;
  float damageRadius = 1;
  // The bomb in its hand.
  Ref<Object> bombModle;
  // The key of the burst's template.
  std::string hitEffectAsset;
  bool isAddPool = false;

  void AttackTarget(Vec3 point) override;
  void DoDamage(Ref<Object> damageTarget, Vec3 hitPoint) override;
  void SetBombModleActive() { bombModle->Show(); }

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace velmarin
