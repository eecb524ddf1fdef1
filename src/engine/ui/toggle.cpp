/*
 * Keeps an on or off state, shows it by a mark, and inside a group switches the other toggles off
 * through the same SetOn.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"

namespace velmarin {

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  ShowValue();
  // Turning off skips the loop, so these calls go no deeper.
  if (const ToggleGroup* group = object.GetInParents<ToggleGroup>(); group && on) {
    for (Toggle* other : group->object.GetAllInChildren<Toggle>()) {
      if (other != this) other->SetOn(false);
    }
  }
  onValueChanged.Raise(on);
}

void Toggle::OnClick() { SetOn(!isOn_ || object.GetInParents<ToggleGroup>()); }

void Toggle::ShowValue() {
  if (mark) mark->SetShown(isOn_);
}

}  // namespace velmarin
