/*
 * Hunts for a target and strikes it. In each frame Act first drops a collider that has stopped
 * running, then searches if one is due, and gives the rest of the frame to Pursue or to wandering.
 * The choice hangs on hitCollider, which Search sets together with hitTarget and DropTarget
 * clears. Pursue keeps renewing lastCheckTargetTime, so after a lost target the wait for the next
 * search counts from the last frame of the pursuit.
 */
#include "actors/people/chaser.h"

#include "core/game_tools.h"
#include "engine/animation/animator.h"

namespace velmarin {
namespace {

constexpr float kIntervalSpread = 0.3f;

}  // namespace

void Chaser::OnStart() {
  Human::OnStart();
  attackIntervalOffset = Random().Value();
  targetOffset = GameTools::RandomOnCircle(spread_);
  sqrDistance = findTargetDistance * findTargetDistance;
}

void Chaser::Act() {
  if (hitCollider && !hitCollider->IsRunning()) DropTarget();
  if (isChangeTarget || (!hitCollider && Time::Game() > lastCheckTargetTime + checkTargetInvertal)) Search();
  isAttacking = static_cast<bool>(hitCollider);
  if (isAttacking) return Pursue();

  attackTarget = kZero;
  SetFlag(animFastMoveName, false);
  SetFlag(animAttackName, false);
  DoWander();
}

void Chaser::Search() {
  isChangeTarget = false;
  lastCheckTargetTime = Time::Game();
  DropTarget();
  const std::span<Collider*> found =
      GameTools::OverlapSphereNonAlloc(object.Position(), findTargetDistance, attackLayer, Triggers::Ignore);
  // The loop below takes the first collider that will do, so the order of this array decides the
  // target.
  if (isRandomAttackTarget) GameTools::DisruptArray(found);
  for (Collider* collider : found) {
    const Body* body = collider->AttachedBody();
    if (!body || &body->object == &object) continue;
    // May store null, but hitCollider is set only after a target is accepted, so a failed search
    // leaves both empty.
    hitTarget = ChooseTarget(*collider);
    if (!hitTarget) continue;
    hitCollider = collider;
    return;
  }
}

void Chaser::Pursue() {
  const Vec3 position = object.Position();
  isWander = false;
  attackTarget = hitCollider->object.Position();
  attackDir = Normalize(Flat(attackTarget - position));
  lastCheckTargetTime = Time::Game();
  TurnToward(attackTarget);

  // Taken at the person's own height, so a tall target does not add to the distance compared with
  // attackDistance.
  targetPosition = OnGround(GroundPoint(AimPoint() + targetOffset), position.y);
  if (Distance(position, targetPosition) > attackDistance) {
    MoveToTarget(targetPosition, fastMoveSpeed, animFastMoveName, false);
    SetFlag(animAttackName, false);
    return;
  }

  SetFlag(animMoveName, false);
  SetFlag(animFastMoveName, false);
  // With an interval of 2 and an offset of 0.3, the next blow comes more than 2.3 seconds after
  // the last.
  if (Time::Game() <= lastAttackTime + attackInterval + attackIntervalOffset) return;
  lastAttackTime = Time::Game();
  attackIntervalOffset = Random().Range(-kIntervalSpread, kIntervalSpread);
  SetFlag(animAttackName, true);
  BeginAttack();
}

Vec3 Chaser::AimPoint() const { return hitCollider->ClosestPoint(object.Position() + kUp); }

void Chaser::DropTarget() {
  hitTarget = nullptr;
  hitCollider = nullptr;
}

void Chaser::PlayAttackSound() {
  // An attack that is being broken off makes no sound.
  if (animator && animator->IsInTransition() && animator->CurrentState() == animAttackName) return;
  PlayAtFeet(attackSound);
  GameTools::SetObjActive(attackEffect, true);
}

void Chaser::EndBlow() {
  SetFlag(animAttackName, false);
  GameTools::SetObjActive(attackEffect, false);
}

}  // namespace velmarin
