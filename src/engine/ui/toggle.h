// A control that a tap turns on or off, alone or as one of a set of choices.
#pragma once

#include "engine/ui/control.h"

namespace velmarin {

// Of the toggles below its object, turning one on turns the others off, and a tap turns none off.
class ToggleGroup final : public Component {};

class Toggle final : public Control {
 public:
  // Shown while it is on.
  Ref<Object> mark;
  // Raised by every change, whether a finger or the code made it. In a group, the others report first.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);

  bool DarkensWhileHeld() const override { return true; }

 private:
  void OnEnable() override { ShowValue(); }
  void OnClick() override;
  void ShowValue();

  bool isOn_ = false;
};

}  // namespace velmarin
