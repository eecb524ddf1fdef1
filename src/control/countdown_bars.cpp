/*
 * Redraws two HUD countdowns once a second of real time. Both bars run the same loop with their
 * own timer source and widgets, and each Start stops the earlier job first, so a bar has one loop
 * at a time.
 */
#include "control/countdown_bars.h"

#include "buildings/chronosphere_panel.h"
#include "buildings/recycle_panel.h"
#include "control/game_control.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/animated_button.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

Routine CountDown(WallTimer (*readTimer)(), Ref<Slider> bar, Ref<Label> text, Ref<AnimatedButton> button) {
  for (bool wasOver = false;;) {
    const WallTimer timer = readTimer();
    // The dot is added on the change to over, not every second. A timer already over at the first
    // pass counts as such a change, as `wasOver` begins false.
    if (timer.IsOver() && !wasOver) Game().AddRedPoint(*button);
    wasOver = timer.IsOver();
    bar->SetValue(timer.Progress());
    text->text = timer.RemainingText();
    co_await RealSeconds(1);
  }
}

}  // namespace

void CountdownBars::StartSpaceshipTimer() {
  StopSpaceshipTimer();
  spaceshipTimer_ = Game().Start(SetSpaceshipTimerSlider());
}

void CountdownBars::StartRecycleTimer() {
  StopRecycleTimer();
  recycleTimer_ = Game().Start(SetRecycleTimerSlider());
}

Routine CountdownBars::SetSpaceshipTimerSlider() {
  return CountDown(ChronospherePanel::StationTimer, Ui().spaceshipTimerSlider, Ui().spaceshipTimerSliderText,
                   Ui().spaceshipTimerButton);
}

Routine CountdownBars::SetRecycleTimerSlider() {
  return CountDown(RecyclePanel::PeriodTimer, Ui().recycleTimerSlider, Ui().recycleTimerSliderText,
                   Ui().recycleTimerButton);
}

}  // namespace velmarin
