/*
 * Lets a fighter attack through the Bow among its children. AttackTarget stores the robot damage
 * in the bow and shoots; when the projectile strikes, the bow's callback leads to DoDamage, where
 * an Archer hurts the one target and a Bomberman sets off a blast.
 */
#include "actors/fighters/ranged_human.h"

#include "actors/fighters/bow.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace velmarin {
namespace {

constexpr double kAgainstShootersFactor = 1.5;
constexpr float kSecondsHoldingBomb = 1;
constexpr float kBurstSeconds = 4;

}  // namespace

void RangedHuman::OnStart() {
  AttackHuman::OnStart();
  bow = object.GetInChildren<Bow>();
  // The bow copies this callback to each projectile, so it must be set before the first shot. The
  // shooter may be gone when the projectile lands, hence the test.
  bow->onHit = [shooter = Ref(this)](Ref<Object> target, Vec3 point) {
    if (shooter) shooter->DoDamage(target, point);
  };
  HoldFirstAttack();
}

bool RangedHuman::CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const {
  return hitTemp && collider && IsLevelWith(*hitTemp) && CanSee(*hitTemp, *collider);
}

void RangedHuman::AttackTarget(Vec3 point) {
  AttackHuman::AttackTarget(point);
  bow->damage = DamageToRobot();
  bow->ShootArrow(point);
  // The attack flag stays up between shots, so each shot restarts the motion itself.
  animator->Play(animAttackName);
}

void Archer::DoDamage(Ref<Object> target, Vec3 /*hitPoint*/) {
  if (!target) return;
  const bool isShooter = dynamic_cast<RangedHuman*>(FighterOf(*target)) != nullptr;
  // An Archer with damage 150 takes 225 from another Archer or a Bomberman, and 150 from a Guard.
  Hurt(*target, bow->damage, isShooter ? ToCount(damage * kAgainstShootersFactor) : damage);
}

void Bomberman::OnStart() {
  RangedHuman::OnStart();
  bow->isArrowHitDestroy = true;
  isAddPool = true;
  pools.Join({hitEffectAsset});
}

void Bomberman::OnDestroy() {
  if (isAddPool) pools.Leave();
}

void Bomberman::AttackTarget(Vec3 point) {
  RangedHuman::AttackTarget(point);
  bombModle->Hide();
  // With an interval of 8 the hand stays empty for 7 seconds, and the bomb is back one second
  // before the next throw is due.
  After(attackInterval - kSecondsHoldingBomb, [this] { SetBombModleActive(); });
}

void Bomberman::DoDamage(Ref<Object> /*damageTarget*/, Vec3 hitPoint) {
  Blast(hitPoint, damageRadius, damageLayer, bow->damage);
  ShowBlast(hitEffectAsset, hitPoint, kBurstSeconds);
}

}  // namespace velmarin
