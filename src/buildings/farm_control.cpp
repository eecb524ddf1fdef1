/*
 * Moves the whole farm through one crop cycle and shows its state on the plots. A loop that ticks
 * once a second advances the two growing states by the wall clock, and has the farmer work in the
 * others. His work comes back through NextCropState for a single plot and NextCropCycle for the
 * farm. The saved state is in farmData, while the looks are four parallel lists indexed by plot,
 * of which Show reveals one or none.
 */
#include "buildings/farm_control.h"

#include "actors/people/farmer.h"
#include "actors/people/human_ground.h"
#include "core/game_tools.h"
#include "core/wall_timer.h"
#include "engine/base/log.h"
#include "engine/camera/orbital_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/slider.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

CropCycle Following(CropCycle cycle) {
  // Cut wraps round to Clear, and any other state moves to the next enum value, so the order of
  // the CropCycle values is part of the logic.
  return cycle == CropCycle::Cut ? CropCycle::Clear : static_cast<CropCycle>(static_cast<int>(cycle) + 1);
}

}  // namespace

void FarmControl::OnCreate() {
  Instance = this;
  orbitalFollow = farmerCamera->object.Get<OrbitalFollow>();
}

void FarmControl::OnEnable() {
  Start(AutoCycle());
  ApplyCamera();
}

void FarmControl::OnStart() {
  // How far a harvest had come is not saved, so it cannot be taken up again.
  if (farmData.cropCycle == CropCycle::Mature) farmData.cropCycle = CropCycle::Cut;
  crop_Green_Cuts = Plant(seedPrefab, CropItemType::Seed);
  crop_Greens = Plant(greenPrefab, CropItemType::Green);
  crop_Yellows = Plant(yellowPrefab, CropItemType::Yellow);
  crop_Yellow_Cuts = Plant(cutPrefab, CropItemType::Cut);
  // Show indexes all four lists, so each must hold a crop for every plot before this call.
  SetAllCropState();
  SetSliderColor();
}

void FarmControl::OnFrame() {
  if (!isCameraRotate || !orbitalFollow) return;
  cameraBias += Time::Delta() * cameraRotateSpeed;
  // Taking off a full turn keeps the heading the same: 181 becomes -179.
  if (cameraBias > 180) cameraBias -= 360;
  orbitalFollow->headingBias = -cameraBias;
}

void FarmControl::OnDestroy() {
  // When everything is torn down, the UI may go before the farm does.
  if (!UiManager::Instance) return;
  GameTools::SetObjActive(Ui().farmGrowSlider, false);
  GameTools::SetObjActive(Ui().farmPanel, false);
}

// Crops are added in the order of the plots, so that the same index means the same plot in each
// list.
std::vector<Ref<Object>> FarmControl::Plant(const Template& look, CropItemType type) const {
  std::vector<Ref<Object>> crops;
  for (const Ref<Object>& soil : soils) {
    Object& crop = look.InstantiateHidden(*soil);
    crop.Require<CropItem>().type = type;
    crops.emplace_back(crop);
  }
  return crops;
}

void FarmControl::Show(int index, CropCycle state) {
  crop_Green_Cuts[index]->SetShown(state == CropCycle::Seed);
  crop_Greens[index]->SetShown(state == CropCycle::Grow);
  crop_Yellows[index]->SetShown(state == CropCycle::Mature);
  crop_Yellow_Cuts[index]->SetShown(state == CropCycle::Cut);
}

void FarmControl::ShowOnAll(CropCycle state) {
  for (int index = 0; index < std::ssize(soils); ++index) Show(index, state);
}

void FarmControl::NextCropState(int index, CropCycle cropCycle) {
  // Only the look of this plot moves ahead. The farm's own state stays as it was until
  // NextCropCycle.
  Show(index, Following(cropCycle));
  // After the last plot the count returns to the first: with 4 plots, index 3 leads to 0.
  nextSoil_ = (index + 1) % std::ssize(soils);
}

void FarmControl::NextCropCycle() {
  farmData.cropCycle = Following(farmData.cropCycle);
  // Growth is measured from this stamp, so it has to be set before the save.
  farmData.lastWorkDate = Time::Now();
  GameDataManager::SaveFarmData();
  SetSliderColor();
}

void FarmControl::SetFarmer() { humanGround->SetAllHumans(); }

Routine FarmControl::AutoCycle() {
  for (;;) {
    co_await RealSeconds(1);
    // The farmer is told every second and not only at a change, so one who is assigned later also
    // falls in with the state.
    if (farmer) IsGrowing() ? farmer->StopWork() : farmer->StartWork();
    if (IsGrowing()) Grow();
  }
}

bool FarmControl::IsGrowing() const {
  return farmData.cropCycle == CropCycle::Seed || farmData.cropCycle == CropCycle::Grow;
}

// One step at most, however long the player has been away.
void FarmControl::Grow() {
  const bool isSeed = farmData.cropCycle == CropCycle::Seed;
  WallTimer growth = WallTimer::Of(farmData.lastWorkDate, FromSeconds(isSeed ? growSecond : matureSecond),
                                   GameDataManager::SaveFarmData);
  if (growth.IsOver()) {
    NextCropCycle();
    SetAllCropState();
    // Without the new start, the bar below would still show the finished stage.
    growth.start = farmData.lastWorkDate;
    Log::Info("Farm: {} {}", isSeed ? "Seed > Grow" : "Grow > Mature", FormatDateTime(growth.start));
  }
  // IsGrowing is asked again because the step above may just have reached Mature, which hides the
  // bar.
  Ui().farmGrowSlider->object.SetShown(IsGrowing());
  Ui().farmGrowSlider->SetValue(growth.Progress());
}

void FarmControl::SetSliderColor() const {
  if (IsGrowing())
    Ui().farmGrowSlider->fill->color = farmData.cropCycle == CropCycle::Seed ? seedColor : growColor;
}

void FarmControl::ChangeCamera() {
  isFarmCamera = !isFarmCamera;
  isCameraRotate = false;
  ApplyCamera();
}

void FarmControl::ApplyCamera() const {
  farmerCamera->object.SetShown(isFarmCamera);
  if (UiManager::Instance) GameTools::SetObjActive(Ui().farmPanel, isFarmCamera);
}

}  // namespace velmarin
