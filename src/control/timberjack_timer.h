// The stock of hired timberjack time, and the heartbeat by which a long absence is noticed.
#pragma once

#include "engine/time/routine.h"

namespace velmarin {

class TimberjackTimer {
 public:
  // The seconds that one top-up adds, and the full scale of the bar.
  float timberjackOrigTime = 240;

  // The time runs down only between these two.
  void StartCheckGameTimer();
  void StopCheckGameTimer() { countdown_.Stop(); }
  void AddTimberjackTimerTime();
  void SetTimberjackTimerSlider(float time) const;

 protected:
  // At start-up: the timberjacks have gone home if the player was away for long.
  static void ClearGameTimer();
  static Routine SavelastPlayTime();

 private:
  Routine CheckGameTimer();

  Job countdown_;
};

}  // namespace velmarin
