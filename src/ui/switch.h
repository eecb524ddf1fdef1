// An on/off control whose knob slides, also while the game is paused.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace velmarin {

class Button;
class Image;
class Slider;

class Switch final : public Component {
 public:
  // The knob, and its picture in each state.
  Ref<Image> switchHandle;
  Sprite switchOn;
  Sprite switchOff;
  Ref<Button> _button;
  // At 1 when it is on.
  Ref<Slider> _slider;
  float animTime = 0.3f;

  bool isOn = false;
  // Runs as the slide begins, with `isOn` already flipped.
  Action onClick;

  // Shows `isOn` at once.
  void Init();
  void OnClickSwitchButton();

 private:
  void OnStart() override;
};

}  // namespace velmarin
