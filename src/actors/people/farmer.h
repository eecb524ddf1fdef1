// The farm's worker, who goes from plot to plot to sow, harvest and clear.
#pragma once

#include "actors/people/human.h"
#include "core/crop_cycle.h"

namespace velmarin {

// It needs a FarmControl, whose `farmer` it becomes.
class Farmer final : public Human {
 public:
  static constexpr int kCropPerPlot = 5;

  // The seconds from reaching one plot to leaving for the next, at a `workSpeed` of 1.
  float workInterval = 2;
  float workSpeed = 1;
  Ref<PlaySound> workSound;

  // A pass over the plots is under way.
  bool isWorking = false;
  // The next plot, and where it is.
  int soilIndex = 0;
  Vec3 moveTarget = kZero;
  double lastWorkTime = 0;

  // The plot that it stands on, and the state in which it found the farm on arriving there.
  bool isWaitDoWork = false;
  int workSoilIndex = 0;
  CropCycle workCycle = CropCycle::Clear;

  void StartWork() { isWorking = true; }
  void StopWork() { isWorking = false; }
  void DoWork();
  // For the work animation.
  void PlayWorkSound() const { PlayAtFeet(workSound); }

  void Die(HumanDieType dieType) override { DieAtWork(dieType); }
  void DieEnd() override;

 private:
  void OnStart() override;
  void Act() override;
  void BeginPlot();
  void AimAt(int soil);
};

}  // namespace velmarin
