/*
 * Clamps a value to its range and shows it as a fraction; drags, new limits and direct calls all
 * pass through SetValue, which moves the fill and handle before it raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/layout.h"

namespace velmarin {

void Slider::SetValue(float value) {
  value = std::max(min_, std::min(value, max_));
  const bool hasChanged = std::exchange(value_, value) != value;
  ShowValue();
  if (hasChanged) onValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
  min_ = min;
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  max_ = max;
  SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
  // The handle's anchors are fractions of its parent, so the finger is measured across that
  // parent.
  const UiFrame track = FrameOf(handle ? *handle->object.Parent() : object);
  SetValue(Lerp(min_, max_, Ratio(track.ToLocal(point).x, track.size.x)));
}

void Slider::ShowValue() {
  const float part = InverseLerp(min_, max_, value_);
  if (fill) fill->fillAmount = part;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = part;
}

}  // namespace velmarin
