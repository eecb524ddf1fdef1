/*
 * Counts down from delayTime with the button locked and unlocks it at 0: a delay of 3 shows 3, 2,
 * 1 and then no text. With 0 or less, the button is free at once.
 */
#include "ui/widgets/button_enable_delay.h"

#include <string>

#include "core/game_tools.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmarin {

Routine ButtonEnableDelay::CountDown() {
  for (int seconds = delayTime; seconds > 0; --seconds) {
    ShowSecondsLeft(seconds);
    co_await RealSeconds(1);
  }
  ShowSecondsLeft(0);
}

void ButtonEnableDelay::ShowSecondsLeft(int seconds) {
  if (button) button->interactable = seconds == 0;
  if (delayText) delayText->text = seconds > 0 ? std::to_string(seconds) : "";
  GameTools::SetObjActive(delayImage, seconds > 0);
}

}  // namespace velmarin
