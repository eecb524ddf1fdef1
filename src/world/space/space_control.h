// Turns the planets of a space scene, and plays its entry.
#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace velmarin {

class SpaceControl final : public Component {
 public:
  static constexpr auto kEnter = "Enter";

  std::vector<Ref<Object>> planets;
  // Degrees a second, each about its own up axis.
  float planetsRotateSpeed = 1;
  Ref<Animator> animator;
  Action onAnimEnd;

  void DoAnim(Action action) {
    animator->Play(kEnter);
    onAnimEnd = std::move(action);
  }
  // For the event at the end of the entry.
  void AnimEnd() const {
    // A copy, as the action may start the entry again.
    if (const Action action = onAnimEnd) action();
  }

 private:
  void OnFrame() override {
    for (const Ref<Object>& planet : planets) planet->Turn(kUp * (planetsRotateSpeed * Time::SmoothDelta()));
  }
};

}  // namespace velmarin
