// The HUD's bars for the timed station and the trade. Each puts a dot on its button when its time has come.
#pragma once

#include "engine/time/routine.h"

namespace velmarin {

class CountdownBars {
 public:
  void StartSpaceshipTimer();
  void StopSpaceshipTimer() { spaceshipTimer_.Stop(); }
  void StartRecycleTimer();
  void StopRecycleTimer() { recycleTimer_.Stop(); }

 private:
  static Routine SetSpaceshipTimerSlider();
  static Routine SetRecycleTimerSlider();

  Job spaceshipTimer_;
  Job recycleTimer_;
};

}  // namespace velmarin
