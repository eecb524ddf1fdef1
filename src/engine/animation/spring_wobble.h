// Bends its object away from what pushes through it, and lets it spring back upright.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace velmarin {

// It owns its object's local rotation, which is none at rest: put it on a child that pivots at the ground.
// At rest it costs a frame nothing.
class SpringWobble : public Component {
 public:
  // The lean in degrees under a pusher that is close by, and the distance at which a pusher lets go.
  float maxAngle = 24;
  float reach = 3;
  // Swings a second, and the share of the damping that would allow no swing at all.
  float frequency = 1.8f;
  float damping = 0.2f;

  // Leans away from `pusher` until it has come and gone.
  void PushedBy(Object& pusher);
  bool IsAtRest() const { return !swinging_.IsRunning(); }

 protected:
  void OnDisable() override;

 private:
  Routine Swing();
  Vec3 ForcedLean();
  void Settle();

  Ref<Object> pusher_;
  float pusherDistance_ = 0;
  // Level vectors in the world: where the top leans to, as long as the angle.
  Vec3 lean_ = kZero;
  Vec3 velocity_ = kZero;
  Job swinging_;
};

}  // namespace velmarin
