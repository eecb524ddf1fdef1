// Where the player loads the lumber mill, hurries it and raises its level.
#pragma once

#include <vector>

#include "buildings/workshop_controls.h"
#include "core/game_data_manager.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class ResourceItemRoot;

class LoggingPanel final : public PausingPanel, public WorkshopControls {
 public:
  LoggingPanel() : PausingPanel("LoggingPanel") {}

  LoggingData& data = GameDataManager::loggingData;

  Ref<Label> levelText;
  Ref<Slider> levelSlider;
  Ref<Label> rateText;
  Ref<Label> capacityText;
  // Marks: the mill is full; the amount chosen does not fit; the level is the highest.
  Ref<Object> full;
  Ref<Object> surplus;
  Ref<Object> maxLevel;

  // The level-up view, and the cost that it shows.
  Ref<Object> levelUp;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> addLevelButton;
  std::vector<GameResourceItem> items;
  Event<> onLevelBought;

  // Shows one of `defalut`, `setRes` and `levelUp`.
  void ShowView(const Object& view) const;
  // Does nothing while the panel is hidden.
  void ShowPanel();
  void ChangeSetCountText();
  void SetResources();

  void OnSetResButtonClick();
  void OnAddLevelButtonClick();
  void OnFastButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Reset();
};

}  // namespace velmarin
