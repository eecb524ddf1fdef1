// The health bar that appears over a tree or a chest while it is being hit.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

class Label;
class Slider;

class ItemHealthUi final : public Component {
 public:
  Ref<Slider> slider;
  Color sliderColor;
  Ref<Label> healthText;
  Ref<Object> followTarget;
  Vec3 offset{0, 3, 0};
  // How long it stays after the last hit.
  float lifeTime = 2;
  float animTime = 0.2f;
  Curve sliderCurve{{0, 0}, {1, 1}};

  // At 0 the bar stays where it is for a moment, then returns to its pool.
  void SetSliderValue(float value, int curHealth, int maxHealth);
  void Despawn();

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void RefreshLife();

  Vec3 targetPosition_ = kZero;
  float sliderValue_ = 1;
  float tempTime_ = 0;
  double activeTime_ = 0;
  double lastSetSliderTime_ = -1;
  // The bars hit after it, gathered anew each frame.
  std::vector<Rect> newer_;
  float delayTime_ = 0;
  float speed_ = 0;
  bool isAnimEnd_ = false;
};

}  // namespace velmarin
