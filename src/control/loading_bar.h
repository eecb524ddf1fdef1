// The bar that covers the screen while the place changes. It runs in real time.
#pragma once

#include <functional>

#include "engine/time/routine.h"

namespace velmarin {

// A call while the bar is up is ignored, callback and all.
class LoadingBar {
 public:
  bool isShowLoading = false;

  void ShowLoadingPanel(float time, Action onCompleted);
  // Counts to 99 % and stays until `waitUntil` holds.
  void ShowLoadingPanel(std::function<bool()> waitUntil, float time);

 private:
  void CountTo(int percent, float time, Action onCounted);
  Routine HideWhen(std::function<bool()> condition);
  void HideLoadingPanel();
};

}  // namespace velmarin
