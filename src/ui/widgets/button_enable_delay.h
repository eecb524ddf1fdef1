// Keeps a button from being pressed for a few seconds each time that it is shown.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Button;
class Label;

class ButtonEnableDelay final : public Component {
 public:
  Ref<Button> button;
  // In real seconds.
  int delayTime = 0;
  // Optional: the seconds that are left, and something to show meanwhile.
  Ref<Label> delayText;
  Ref<Object> delayImage;

 private:
  void OnEnable() override { Start(CountDown()); }
  Routine CountDown();
  void ShowSecondsLeft(int seconds);
};

}  // namespace velmarin
