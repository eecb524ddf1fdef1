/*
 * Adds combat to a chaser: hit points, a test of who may be attacked, and damage dealt by a blow
 * or a blast. Before each step of the chase, Act looks again at the held target, at most once a
 * second, and drops it if it fails that test. Damage goes through Hurt, which takes hit points
 * from the robot directly and from a fighter through BeAttacked and LoseHealth, which calls Die
 * when none are left.
 */
#include "actors/fighters/attack_human.h"

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_tools.h"
#include "core/play_sound.h"
#include "core/pools/object_pool_manager.h"
#include "core/tag_manager.h"

namespace velmarin {
namespace {

constexpr float kTargetOffsetRadius = 0.2f;
constexpr float kReachSpread = 0.2f;
constexpr double kSecondsBetweenReviews = 1;
constexpr double kSecondsToFirstAttack = 1;

}  // namespace

AttackHuman::AttackHuman() : Chaser(kTargetOffsetRadius) {}

void AttackHuman::OnStart() {
  Chaser::OnStart();
  // A reach of 2 becomes something between 1.8 and 2, so fighters with equal settings still
  // differ.
  attackDistance += Random().Range(-kReachSpread, 0.0f);
  if (isFastMove) return;
  // A walker's fast values are copies of its walking ones, so moveSpeed must have its final value
  // by now.
  fastMoveSpeed = moveSpeed;
  animFastMoveName = animMoveName;
}

void AttackHuman::HoldFirstAttack() {
  // With an interval of 4 at game time 50 this gives 47, so the interval is over at 51.
  lastAttackTime = Time::Game() - attackInterval + kSecondsToFirstAttack;
}

void AttackHuman::Act() {
  ReviewTarget();
  Chaser::Act();
}

void AttackHuman::ReviewTarget() {
  if (!hitCollider || Time::Game() < lastCheckTargetVisabelTime_ + kSecondsBetweenReviews) return;
  lastCheckTargetVisabelTime_ = Time::Game();
  // Since it was chosen, the target may have lost its collider, gone out of range or moved behind
  // something.
  if (!hitCollider->IsRunning() || !CheckTargetIsAttackable(hitTarget, hitCollider)) DropTarget();
}

Object* AttackHuman::ChooseTarget(Collider& collider) {
  if (!CheckTargetIsAttackable(collider.object, collider)) return nullptr;
  // The tag is read from the body, not from the collider's own object, so a candidate that passes
  // needs an attached body.
  isTargetRobot_ = collider.AttachedBody()->object.tag == TagManager::Player;
  return &collider.object;
}

Vec3 AttackHuman::AimPoint() const { return isTargetRobot_ ? attackTarget : Chaser::AimPoint(); }

bool AttackHuman::CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const {
  // The null tests stand first because the later ones dereference both.
  return hitTemp && collider && IsLevelWith(*hitTemp) && IsInMovePosition(hitTemp->Position()) &&
         CanSee(*hitTemp, *collider);
}

bool AttackHuman::CanSee(const Object& candidate, const Collider& collider) const {
  // Both sides are squares, which saves a root, and the sight test runs only for candidates in
  // range.
  return SqrLength(candidate.Position() - object.Position()) <= sqrDistance &&
         IsTargetVisable(object.Position() + object.Up(), collider.WorldBounds().Center());
}

bool AttackHuman::IsLevelWith(const Object& candidate) const {
  return std::abs(candidate.Position().y - object.Position().y) < kHeightReach;
}

void AttackHuman::AttackTarget(Vec3 point) {
  attackTargetPosition = point;
  isChangeTarget = isChangeTargetAfterAttack;
}

int AttackHuman::DamageToRobot() const {
  return AddCounts(damage, GameControl::GetIslandAttackAdd(Game().GetCurIslandLevel()));
}

AttackHuman* AttackHuman::FighterOf(const Object& target) {
  return target.tag == TagManager::AttackHuman ? target.Get<AttackHuman>() : nullptr;
}

bool AttackHuman::Hurt(Object& target, int robotDamage, int fighterDamage) {
  if (target.tag == TagManager::Player) {
    target.Require<Robot>().AddHp(-robotDamage, true, false);
    return true;
  }
  AttackHuman* fighter = FighterOf(target);
  if (fighter) fighter->BeAttacked(fighterDamage);
  return fighter != nullptr;
}

void AttackHuman::Blast(Vec3 center, float radius, LayerMask layers, int robotDamage) const {
  for (const Collider* collider :
       GameTools::OverlapSphereNonAlloc(center, radius, layers, Triggers::Ignore)) {
    if (const Body* body = collider->AttachedBody()) Hurt(body->object, robotDamage, damage);
  }
}

void AttackHuman::ShowBlast(const std::string& poolName, Vec3 center, float seconds) {
  // The pool must exist by now, so the fighter has to have joined it under this name.
  Object& effect = ObjectPoolManager::objectPool[poolName]->Spawn(center);
  effect.Require<PoolObjectControl>().DoDespawnDelay(seconds);
  effect.Require<PlaySound>().Play(center);
}

void AttackHuman::LoseHealth(int amount, HumanDieType cause) {
  if (!isAlive) return;
  // A hit of 40 on a health of 30 leaves -10, which Die then sets to 0.
  health = AddCounts(health, -amount);
  if (health > 0) return onHurt.Raise();
  Die(cause);
}

void AttackHuman::Die(HumanDieType dieType) {
  if (!isAlive) return;
  Human::Die(dieType);
  health = 0;
  GameTools::SetObjActive(attackEffect, false);
  // A blast needs the collider to throw the body.
  if (dieType == HumanDieType::Explosion) return;
  DisableCollider();
  if (dieType == HumanDieType::RobotFoot) PlayAtFeet(dieSound);
}

}  // namespace velmarin
