// A person who fights: it looks for a target, runs up to it and attacks at intervals, and it has hit points.
#pragma once

#include "actors/people/chaser.h"

namespace velmarin {

// Its object is tagged "AttackHuman". Its settings may be changed until it starts.
class AttackHuman : public Chaser {
 public:
  AttackHuman();

  int health = 100;
  int damage = 10;
  // Without it, it walks up to its target.
  bool isFastMove = true;
  bool isChangeTargetAfterAttack = false;
  // The point of the last attack.
  Vec3 attackTargetPosition = kZero;

  // Raised for a hit that it survives.
  Event<> onHurt;

  // These do nothing to the dead.
  void BeAttacked(int amount) { LoseHealth(amount, HumanDieType::Battle); }
  void BeFired(int amount) { LoseHealth(amount, HumanDieType::Fire); }
  void Die(HumanDieType dieType) override;

  // A direct blow. False for an object that is neither the robot nor a fighter.
  bool DoAttack(Object& target) { return Hurt(target, DamageToRobot(), damage); }

  virtual bool CheckTargetIsAttackable(Ref<Object> hitTemp, Ref<Collider> collider) const;
  virtual void AttackTarget(Vec3 point);
  // One of its projectiles has struck.
  virtual void DoDamage(Ref<Object> /*target*/, Vec3 /*hitPoint*/) {}

 protected:
  static constexpr float kHeightReach = 6;

  void OnStart() override;
  void Act() override;

  // Within the search distance, with nothing in between.
  bool CanSee(const Object& candidate, const Collider& collider) const;
  bool IsLevelWith(const Object& candidate) const;
  // Lets the first attack come a second from now, at the earliest.
  void HoldFirstAttack();

  // It grows with the island's level.
  int DamageToRobot() const;
  static AttackHuman* FighterOf(const Object& target);
  static bool Hurt(Object& target, int robotDamage, int fighterDamage);
  // Hurts everything within the radius, once for each of its colliders.
  void Blast(Vec3 center, float radius, LayerMask layers, int robotDamage) const;
  static void ShowBlast(const std::string& poolName, Vec3 center, float seconds);

 private:
  void LoseHealth(int amount, HumanDieType cause);
  void ReviewTarget();
  Object* ChooseTarget(Collider& collider) override;
  Vec3 AimPoint() const override;
  void BeginAttack() override { AttackTarget(hitCollider->WorldBounds().Center()); }

  double lastCheckTargetVisabelTime_ = 0;
  bool isTargetRobot_ = false;
};

}  // namespace velmarin
