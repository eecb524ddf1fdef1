// The marker over an island on the world map: its level, its stock of trees, and signs of its state.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace velmarin {

class Label;
class Slider;

class IslandTipsUi final : public Component {
 public:
  // The slider's parent holds all that only an explored island shows.
  Ref<Slider> slider;
  Color sliderColor;
  Ref<Label> levelText;
  Ref<Object> followTarget;
  // In reference pixels.
  Vec2 screenOffset{0, 120};
  // The usual content, and what a predicted island shows in its place.
  Ref<Object> root;
  Ref<Object> predictedImage;
  // The signs that the player is here, and that a building lies in ruins.
  Ref<Object> location;
  Ref<Object> warring;

  void Init() { Follow(); }
  void SetSliderValue(float value, bool isAnim);
  void SetLevelText(int level);
  void SetLocation(bool active) { location->SetShown(active); }
  void SetWarring(bool active) { warring->SetShown(active); }
  void SetPredictedImage(bool active);
  // A full bar tells as much, so the marker has no sign for it.
  void SetTreesOkTipImage(bool /*active*/) {}
  void DoDespwan();

 private:
  void OnEnable() override;
  void OnAfterFrame() override { Follow(); }
  void Follow();

  Vec3 targetPosition_ = kZero;
  Tween slide_;
};

// Moves a bar of trees to `value`, at once or in half a second. `slide` is the bar's last such move.
void SlideTreeBar(Slider& bar, float value, bool isAnim, Tween& slide);

}  // namespace velmarin
