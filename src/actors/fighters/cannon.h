// An enemy turret. It searches and times its shots as any fighter does, but stays where it stands, and its
// wreck stays too.
#pragma once

#include <string>

#include "actors/fighters/attack_human.h"
#include "actors/fighters/shared_pools.h"
#include "engine/base/per_run.h"

namespace velmarin {

class ParticleSystem;

class Cannon final : public AttackHuman {
 public:
  static inline auto& pools = PerRun<SharedPools>();

  // The base turns about the upright axis; the barrel points at the target.
  Ref<Object> root;
  Ref<Object> head;
  Ref<Object> bombBirthPoint;
  Ref<Object> fireEffect;
  Ref<Object> dieEffect;

  // The keys of the templates of its bomb and of that bomb's burst.
  std::string bombAsset;
  std::string hitEffectAsset;
  float bombMoveSpeed = 50;
  LayerMask damageLayer;
  float damageRadius = 1;
  bool isAddPool = false;

  // It reaches any height above itself.
  bool CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const override;
  void AttackTarget(Vec3 point) override;
  using AttackHuman::DoDamage;
  // One of its bombs has burst.
  void DoDamage(Vec3 hitPoint);

  void Die(HumanDieType dieType) override;
  void DieEnd() override;
  void DoDieExplosion(float /*force*/, Vec3 /*position*/, float /*radius*/, ForceMode /*mode*/) override {}
  void GetWanderPosition() override {}
  void DoWander() override {}

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Act() override;

  std::vector<Ref<ParticleSystem>> fireParticles_;
  int shotDamage_ = 0;
};

}  // namespace velmarin
