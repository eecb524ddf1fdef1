// A value within a range, shown as a bar and optionally set by dragging.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace velmarin {

class Slider final : public Control {
 public:
  // Both optional. The fill's amount follows the value, and the handle travels across its own parent.
  Ref<Image> fill;
  Ref<UiRect> handle;
  bool isDraggable = false;
  // Raised by every change, whether a finger or the code made it.
  Event<float> onValueChanged;

  float Value() const { return value_; }
  // Each of these keeps the value within the range, which starts as 0 to 1.
  void SetValue(float value);
  void SetMinValue(float min);
  void SetMaxValue(float max);

  bool TakesTouches() const override { return isDraggable; }

 private:
  void OnEnable() override { ShowValue(); }
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  void ShowValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

}  // namespace velmarin
