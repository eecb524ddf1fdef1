/*
 * Fires pooled balls from a turret that turns towards its target. AttackTarget fixes the damage,
 * launches a Bomb and hands it a callback; when the ball bursts, that callback leads to DoDamage,
 * which hurts what is near and shows the burst. Joining the pools in OnStart has to come before
 * the first shot.
 */
#include "actors/fighters/cannon.h"

#include "actors/fighters/bomb.h"
#include "core/pools/object_pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace velmarin {
namespace {

constexpr float kBombSeconds = 3;
constexpr float kBurstSeconds = 1.2f;

}  // namespace

void Cannon::OnStart() {
  AttackHuman::OnStart();
  HoldFirstAttack();
  isAddPool = true;
  pools.Join({bombAsset, hitEffectAsset});
  attackTargetPosition = head->Position() + head->Forward();
  for (ParticleSystem* particles : fireEffect->GetAllInChildren<ParticleSystem>()) {
    fireParticles_.emplace_back(particles);
  }
}

void Cannon::OnDestroy() {
  if (isAddPool) pools.Leave();
}

bool Cannon::CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const {
  // The height limit holds only downwards: a target 10 above passes, one 6 or more below does not.
  return hitTemp && collider && hitTemp->Position().y - object.Position().y > -kHeightReach &&
         CanSee(*hitTemp, *collider);
}

void Cannon::Act() {
  AttackHuman::Act();
  if (!hitTarget) return;
  // The base gets only the level part of the direction, so it stays upright while the head tilts.
  root->SetForward(Flat(attackTarget - object.Position()));
  head->LookAt(attackTarget);
}

void Cannon::AttackTarget(Vec3 point) {
  AttackHuman::AttackTarget(point);
  // The damage is settled when the shot is fired, and the burst reads it from here.
  shotDamage_ = DamageToRobot();

  Object& ball =
      ObjectPoolManager::objectPool[bombAsset]->Spawn(bombBirthPoint->Position(), bombBirthPoint->Rotation());
  ball.Require<PoolObjectControl>().DoDespawnDelay(kBombSeconds);
  auto& bomb = ball.Require<Bomb>();
  bomb.attackTargetPoint = point;
  bomb.moveSpeed = bombMoveSpeed;
  bomb.ownerCollider = object.Get<Collider>();
  // The ball can outlive the cannon, so the callback holds a reference and tests it before use.
  bomb.onHit = [cannon = Ref(this)](Vec3 hitPoint) {
    if (cannon) cannon->DoDamage(hitPoint);
  };
  bomb.Init();

  for (const Ref<ParticleSystem>& particles : fireParticles_) particles->Play();
  PlayAtFeet(attackSound);
  animator->Play(animAttackName);
}

void Cannon::DoDamage(Vec3 hitPoint) {
  Blast(hitPoint, damageRadius, damageLayer, shotDamage_);
  ShowBlast(hitEffectAsset, hitPoint, kBurstSeconds);
}

void Cannon::Die(HumanDieType /*dieType*/) {
  // Clearing the flag in the same step as testing it lets onDie be raised only once. The fighter's
  // own Die is not called.
  if (!std::exchange(isAlive, false)) return;
  onDie.Raise();
  health = 0;
  DisableCollider();
}

void Cannon::DieEnd() {
  // Only the collider is destroyed; the object remains as the wreck.
  if (Collider* collider = object.Get<Collider>()) collider->DestroyComponent();
  dieEffect->Show();
}

}  // namespace velmarin
