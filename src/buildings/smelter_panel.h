// Where the player chooses an ore, loads the smelter with it and hurries the batch. The game goes on under
// it.
#pragma once

#include "buildings/workshop_controls.h"
#include "core/game_data_manager.h"

namespace velmarin {

class SmelterPanel final : public Component, public WorkshopControls {
 public:
  SmelterData& data = GameDataManager::smelterData;

  // In the overview.
  Ref<Object> workingTip;
  Ref<Object> defalutTip;
  Ref<ResourceItemUI> defaultInputRes;
  Ref<ResourceItemUI> defaultOutputRes;
  Ref<AnimatedButton> setResPanelButton;

  // Shows one of `defalut` and `setRes`.
  void ShowView(const Object& view) const;
  // Does nothing while the panel is hidden.
  void ShowPanel();
  void InitSlider();
  void ChangeSetCountText() { ShowChoice(data.inResType, data.proportion); }

  void OnSetResButtonClick();
  // Changes between iron and gold, while the smelter is idle.
  void OnChangeResButtonClick();
  void OnFastButtonClick();

 private:
  void OnEnable() override;
};

}  // namespace velmarin
