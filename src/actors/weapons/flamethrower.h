// Burns the trees and the soldiers, friend and foe, that are inside its trigger volume.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace velmarin {

class AttackHuman;
class PlaySound;

// Its object needs a Body of its own, or the robot would ram all that the flame touches.
class Flamethrower final : public Component {
 public:
  // From when it is shown until it burns.
  static constexpr float kIgnitionSeconds = 1;

  float damageMultiply = 0.3f;
  Ref<PlaySound> playSound;
  std::vector<Ref<Object>> trees;
  std::vector<Ref<AttackHuman>> attackHumen;

  Event<> onBurn;
  // It has gone out for good.
  Event<> onEnd;

  // One tick's damage to a tree or a soldier; anything else is left alone.
  void DoTargetDamage(Object& target) const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnEnable() override { burning_ = Start(DoDamage()); }
  void OnDisable() override;
  void OnDestroy() override { onEnd.Raise(); }
  Routine DoDamage();

  Job burning_;
};

}  // namespace velmarin
