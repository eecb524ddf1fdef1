/*
 * Runs a progress bar that ends either by count or by condition. Both overloads go through
 * CountTo, which holds `isShowLoading` until HideLoadingPanel clears it.
 */
#include "control/loading_bar.h"

#include <utility>

#include "control/game_control.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

void ShowProgress(float progress) {
  const int percent = static_cast<int>(progress);
  Ui().LoadingPanel->GetInChildren<Slider>()->SetValue(percent / 100.0f);
  Ui().loadingText->text = fmt::format("LOADING...{0}%", percent);
}

}  // namespace

void LoadingBar::ShowLoadingPanel(float time, Action onCompleted) {
  CountTo(100, time, [this, onCompleted = std::move(onCompleted)] {
    // Hidden before the callback runs, so that the callback can raise a new bar without being
    // ignored.
    HideLoadingPanel();
    if (onCompleted) onCompleted();
  });
}

void LoadingBar::ShowLoadingPanel(std::function<bool()> waitUntil, float time) {
  // The condition is first looked at when the count is done, so `time` is the least that the bar
  // stays.
  CountTo(99, time, [this, waitUntil = std::move(waitUntil)] { Game().Start(HideWhen(waitUntil)); });
}

void LoadingBar::CountTo(int percent, float time, Action onCounted) {
  if (std::exchange(isShowLoading, true)) return;
  Ui().LoadingPanel->Show();
  ShowProgress(0);
  Tween::Value(Game(), 0, percent, time, ShowProgress)
      .With(Ease::OutQuad)
      .InRealTime()
      .OnComplete(std::move(onCounted));
}

// Taken by value: the routine outlives the call that starts it and needs its own copy.
Routine LoadingBar::HideWhen(std::function<bool()> condition) {
  co_await Until(std::move(condition));
  HideLoadingPanel();
}

void LoadingBar::HideLoadingPanel() {
  Ui().LoadingPanel->Hide();
  isShowLoading = false;
}

}  // namespace velmarin
