// A person who looks for a target, runs to it and strikes it at an interval: the workers and the fighters.
#pragma once

#include "actors/people/human.h"
#include "engine/physics/collider.h"

namespace velmarin {

// Without a target it wanders. A target is held until its collider is gone or disabled, or it is dropped.
class Chaser : public Human {
 public:
  // The search.
  LayerMask attackLayer;
  float findTargetDistance = 0;
  // The square of that, from the start on.
  float sqrDistance = 0;
  float checkTargetInvertal = 1;
  double lastCheckTargetTime = 0;
  bool isRandomAttackTarget = true;
  // Forces a search in the next frame.
  bool isChangeTarget = false;

  // The target.
  Ref<Object> hitTarget;
  Ref<Collider> hitCollider;
  bool isAttacking = false;
  Vec3 attackTarget = kZero;
  Vec3 attackDir = kZero;
  // Keeps several chasers from standing on one spot.
  Vec3 targetOffset = kZero;
  // Where it runs to.
  Vec3 targetPosition = kZero;
  float fastMoveSpeed = 2;

  // The blows.
  float attackDistance = 0;
  float attackInterval = 2;
  float attackIntervalOffset = 0;
  double lastAttackTime = 0;
  Ref<PlaySound> attackSound;
  Ref<Object> attackEffect;

  // For the attack animation.
  void PlayAttackSound();

 protected:
  // `spread` is the length of `targetOffset`.
  explicit Chaser(float spread) : spread_(spread) {}

  void OnStart() override;
  void Act() override;

  // What becomes `hitTarget` if the collider will do. It has a body, which is not this person's.
  virtual Object* ChooseTarget(Collider& collider) = 0;
  // The point of the target to run to: its nearest, unless overridden.
  virtual Vec3 AimPoint() const;
  // An attack begins; its animation flag is already up.
  virtual void BeginAttack() {}

  void DropTarget();
  // For the moment at which a blow has landed.
  void EndBlow();

 private:
  void Search();
  void Pursue();

  float spread_;
};

}  // namespace velmarin
