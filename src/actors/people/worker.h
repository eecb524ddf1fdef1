// What timberjacks and miners share: they chase things that stand still, and hack at them.
#pragma once

#include "actors/people/chaser.h"

namespace velmarin {

class Worker : public Chaser {
 public:
  // For the work animation: the blow lands.
  void CheckAttackTarget();
  void Die(HumanDieType dieType) override { DieAtWork(dieType); }

 protected:
  Worker();

  // Asked of each body that is within reach of the search and not underfoot.
  virtual bool IsWork(const Object& candidate) const = 0;
  virtual void Strike(Object& target) = 0;

 private:
  void Act() override;
  Object* ChooseTarget(Collider& collider) final;

  double lastIdleTime_ = 0;
};

}  // namespace velmarin
