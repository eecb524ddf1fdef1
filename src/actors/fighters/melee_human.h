// The soldiers who fight hand to hand. Each hits one other kind harder.
#pragma once

#include "actors/fighters/attack_human.h"

namespace velmarin {

class MeleeHuman : public AttackHuman {
 public:
  // For the attack animation, when the blow lands: it hurts the first thing in front of the soldier.
  void CheckAttackTarget();
  // False for an object that is neither the robot nor a fighter.
  bool DoGuardDamage(Object& target) const;

 protected:
  explicit MeleeHuman(HumanType counters) : counters_(counters) {}

 private:
  HumanType counters_;
};

class Guard final : public MeleeHuman {
 public:
  Guard() : MeleeHuman(HumanType::Bomberman) {}
};

class Swordsman final : public MeleeHuman {
 public:
  Swordsman() : MeleeHuman(HumanType::Archer) {}
};

}  // namespace velmarin
