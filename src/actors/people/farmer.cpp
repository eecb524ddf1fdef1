/*
 * Takes the farmer over the plots in order. Act waits or walks, BeginPlot notes the plot and its
 * crop state, and a delayed DoWork does the job and moves the crop on. The farm must exist first,
 * as Farm() dereferences its Instance.
 */
#include "actors/people/farmer.h"

#include "buildings/farm_control.h"
#include "control/game_control.h"
#include "engine/animation/animator.h"
#include "world/island_generator.h"

namespace velmarin {
namespace {

FarmControl& Farm() { return *FarmControl::Instance; }

bool IsLastSoil(int index) { return index + 1 == std::ssize(Farm().soils); }

}  // namespace

void Farmer::OnStart() {
  Human::OnStart();
  lastWorkTime = Time::Game();
  // A successor carries on where the work was left, so that no plot is harvested twice.
  AimAt(Farm().NextSoilToWork());
  Farm().farmer = this;
}

void Farmer::Act() {
  if (!isWorking && !isWaitDoWork) return DoWander();
  // At a speed of 1, a plot reached at second 10 is worked at 11 and left from 12 on.
  if (isWaitDoWork || Time::Game() < lastWorkTime + workInterval / workSpeed)
    return SetFlag(animMoveName, false);
  if (IsMoveToTarget(moveTarget)) return BeginPlot();
  TurnToward(moveTarget);
  MoveToTarget(moveTarget, moveSpeed, animMoveName, false);
}

void Farmer::BeginPlot() {
  // Kept apart because AimAt moves soilIndex on before DoWork runs.
  workSoilIndex = soilIndex;
  workCycle = Farm().farmData.cropCycle;
  isWaitDoWork = true;
  lastWorkTime = Time::Game();
  After(1 / workSpeed, [this] { DoWork(); });
  SetFlag(animMoveName, false);
  if (animator) animator->Play(animAttackName);

  // The pass ends here, but isWaitDoWork still holds the farmer in place until DoWork.
  if (IsLastSoil(soilIndex)) StopWork();
  AimAt(IsLastSoil(soilIndex) ? 0 : soilIndex + 1);
}

void Farmer::AimAt(int soil) {
  soilIndex = soil;
  moveTarget = OnGround(GroundPoint(Farm().soils[soil]->Position()), object.Position().y);
}

void Farmer::DoWork() {
  if (workCycle == CropCycle::Mature) {
    Game().Gather({ResourcesType::Crop, kCropPerPlot}, object.Position());
    Game().IslandAddExp(Game().curIsland->mapIndex, 1, false);
  } else {
    PlayWorkSound();
  }
  Farm().NextCropState(workSoilIndex, workCycle);
  isWaitDoWork = false;
  if (!IsLastSoil(workSoilIndex)) return;
  Farm().NextCropCycle();
  StopWork();
}

void Farmer::DieEnd() {
  Human::DieEnd();
  // A successor may have registered already and must stay.
  if (Farm().farmer.Get() == this) Farm().farmer = nullptr;
}

}  // namespace velmarin
