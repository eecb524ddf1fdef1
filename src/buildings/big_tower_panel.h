// The panel of the tower's site: what the next floor costs, or how long it still takes.
#pragma once

#include "core/game_data_manager.h"
#include "engine/scene/object.h"

namespace velmarin {

class AdsButton;
class AnimatedButton;
class Label;
class ResourceItemRoot;

class BigTowerPanel final : public Component {
 public:
  BigTowerData& data = GameDataManager::bigTowerData;

  Ref<Label> floorCountText;
  Ref<Label> buildingTip;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> addFloorButton;
  Ref<AdsButton> fastButton;
  // Shown while a floor is going up.
  Ref<Object> buildingRoot;
  Ref<Label> curBuildingText;
  Ref<Label> completeBuildingTime;

  void ShowPanel();
  void SetResources();
  void OnStartBuildingButtonClick();
  // The video's reward.
  void OnFastButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  // Every second.
  Routine ShowBuildingTime();
  // Shows the time left, and closes the panel when it is up.
  void ShowTime();
};

}  // namespace velmarin
