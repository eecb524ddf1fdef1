// The farm: one crop cycle for all its plots, and a close-up camera to watch it through.
//
// The farmer sows, harvests and clears. In between, the crop grows by itself on the wall clock.
#pragma once

#include <vector>

#include "core/game_data_manager.h"
#include "engine/assets/template.h"
#include "engine/math/color.h"
#include "world/nature/crop_item.h"

namespace velmarin {

class Farmer;
class HumanGround;
class OrbitalFollow;
class VirtualCamera;

class FarmControl final : public Component {
 public:
  static inline Ref<FarmControl> Instance;

  FarmData& farmData = GameDataManager::farmData;
  // From Seed to Grow, and from Grow to Mature.
  int growSecond = 60;
  int matureSecond = 60;
  // Of the growth bar in those two states.
  Color seedColor;
  Color growColor;

  // The plots, in working order. Each gets one copy of each look, whose root carries a CropItem.
  std::vector<Ref<Object>> soils;
  Template seedPrefab;
  Template greenPrefab;
  Template yellowPrefab;
  Template cutPrefab;
  // By plot: the young crop, the green, the ripe, and the stubble.
  std::vector<Ref<Object>> crop_Green_Cuts;
  std::vector<Ref<Object>> crop_Greens;
  std::vector<Ref<Object>> crop_Yellows;
  std::vector<Ref<Object>> crop_Yellow_Cuts;

  Ref<Farmer> farmer;
  Ref<HumanGround> humanGround;

  Ref<VirtualCamera> farmerCamera;
  Ref<OrbitalFollow> orbitalFollow;
  // In degrees a second.
  float cameraRotateSpeed = 10;
  // Within (-180, 180].
  float cameraBias = 0;
  bool isFarmCamera = false;
  bool isCameraRotate = false;

  // For the farmer: a plot has been worked in the state `cropCycle`; all of them have.
  void NextCropState(int index, CropCycle cropCycle);
  void NextCropCycle();
  int NextSoilToWork() const { return nextSoil_; }
  void SetFarmer();

  void ChangeCamera();
  void CameraRotate(bool isRotate) { isCameraRotate = isRotate; }

  // These change only what is seen. The first shows the farm's own state.
  void SetAllCropState() { ShowOnAll(farmData.cropCycle); }
  void ClearAllCrop() { ShowOnAll(CropCycle::Clear); }
  void SeedAllCrop() { ShowOnAll(CropCycle::Seed); }
  void GrowAllCrop() { ShowOnAll(CropCycle::Grow); }
  void MatureAllCrop() { ShowOnAll(CropCycle::Mature); }
  void CutAllCrop() { ShowOnAll(CropCycle::Cut); }
  void ClearCrop(int index) { Show(index, CropCycle::Clear); }
  void SeedCrop(int index) { Show(index, CropCycle::Seed); }
  void GrowCrop(int index) { Show(index, CropCycle::Grow); }
  void MatureCrop(int index) { Show(index, CropCycle::Mature); }
  void CutCrop(int index) { Show(index, CropCycle::Cut); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  std::vector<Ref<Object>> Plant(const Template& look, CropItemType type) const;
  void Show(int index, CropCycle state);
  void ShowOnAll(CropCycle state);
  Routine AutoCycle();
  bool IsGrowing() const;
  void Grow();
  void SetSliderColor() const;
  void ApplyCamera() const;

  int nextSoil_ = 0;
};

}  // namespace velmarin
