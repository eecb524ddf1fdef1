/*
 * Shakes an object by feeding a tween's progress into sine waves that shrink to nothing. Each
 * frame's pose is worked out from the stored rest pose, so errors do not add up.
 */
#include "engine/animation/shake_animation.h"

#include <cmath>

#include "engine/scene/object.h"

namespace velmarin {
namespace {

// The axes swing at different rates, so that the path does not repeat.
constexpr Vec3 kAxisRates{1, 1.23f, 0.77f};
constexpr float kSquashRate = 0.6f;

}  // namespace

void ShakeAnimation::Restart() {
  // In the middle of a shake the object is displaced, so the rest pose taken at the start is kept.
  // Reading it again would let repeated blows shift the object.
  if (IsPlaying()) {
    tween_.Restart();
    return;
  }
  restPosition_ = object.LocalPosition();
  restScale_ = object.LocalScale();
  tween_ = Tween::Progress(*this, duration, [this](float progress) { Shudder(progress); });
  tween_.OnComplete([this] { onComplete.Raise(); });
}

void ShakeAnimation::Shudder(float progress) {
  // At the defaults this makes 9 * 0.4, or 3.6, swings.
  const float phase = 2 * kPi * vibrato * duration * progress;
  const float fade = 1 - progress;
  const float flatten = squash * std::sin(phase * kSquashRate) * fade;
  object.SetLocalPosition(restPosition_ + strength * glm::sin(kAxisRates * phase) * fade);
  object.SetLocalScale(restScale_ * Vec3(1 + flatten / 2, 1 - flatten, 1 + flatten / 2));
}

}  // namespace velmarin
