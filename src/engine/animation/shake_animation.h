// A short shudder that dies away: how a tree, a chest or a door answers a blow.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace velmarin {

// It moves its object's local position and scale, never its rotation, so it can share the object with a
// SpringWobble. It runs in game time and ends where it began.
class ShakeAnimation : public Component {
 public:
  float duration = 0.4f;
  // The farthest that it strays along each axis, and the share of its height that it squashes by.
  Vec3 strength{0.16f, 0, 0.16f};
  float squash = 0.08f;
  // Swings a second.
  float vibrato = 9;
  Event<> onComplete;

  void Restart();
  bool IsPlaying() const { return tween_.IsPlaying(); }

 private:
  void Shudder(float progress);

  Tween tween_;
  Vec3 restPosition_ = kZero;
  Vec3 restScale_ = kOne;
};

}  // namespace velmarin
