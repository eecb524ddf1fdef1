/*
 * Flips `isOn` at a click and slides the knob over, with the button locked meanwhile. When the
 * slide ends, Init unlocks it, changes the knob's picture and sets the slider to its end.
 */
#include "ui/switch.h"

#include "core/sound_manager.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace velmarin {

void Switch::OnStart() {
  _button->onClick.Listen(*this, [this] { OnClickSwitchButton(); });
}

void Switch::Init() {
  _button->interactable = true;
  switchHandle->sprite = isOn ? switchOn : switchOff;
  _slider->SetValue(isOn ? 1 : 0);
}

void Switch::OnClickSwitchButton() {
  isOn = !isOn;
  _button->interactable = false;
  Tween::Value(*this, _slider->Value(), isOn ? 1 : 0, animTime,
               [this](float value) { _slider->SetValue(value); })
      .With(Ease::OutQuad)
      .InRealTime()
      .OnComplete([this] { Init(); });
  // Init reads `isOn` only when the slide is over, so a value that this callback sets is the one
  // finally shown.
  if (onClick) onClick();
  SoundManager::Instance->PlayButtonSound();
}

}  // namespace velmarin
