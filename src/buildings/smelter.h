// The smelter: it times the one batch of ore that it is loaded with, and pays out the metal.
#pragma once

#include "engine/scene/object.h"

namespace velmarin {

class Smelter final : public Component {
 public:
  // Shown while a batch runs.
  Ref<Object> workEffect;
  // The seconds that were left when the timer was last set.
  double delayTime = 0;

  // Sets the timer by the wall clock. It then runs in game time.
  void WorkEndDelay();
  // Offers the batch in the reward popup, unless there is none or it is on offer already.
  void Completed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine CheckWork();
  Routine AddResDelay();
  void ShowWork() const;

  Job timer_;
};

}  // namespace velmarin
