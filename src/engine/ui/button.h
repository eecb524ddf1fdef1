// A control that reports a tap.
#pragma once

#include "engine/ui/control.h"

namespace velmarin {

class Button : public Control {
 public:
  Event<> onClick;

  bool DarkensWhileHeld() const override { return true; }

 private:
  void OnClick() override { onClick.Raise(); }
};

}  // namespace velmarin
