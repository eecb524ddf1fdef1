// Asks for what it takes to repair the controller's current building.
#pragma once

#include <vector>

#include "core/game_resources.h"
#include "ui/pausing_panel.h"

namespace velmarin {

class AnimatedButton;
class Building;
class Label;
class PlaySound;
class ResourceItemRoot;

class RepairBuildingPanel final : public PausingPanel {
 public:
  RepairBuildingPanel() : PausingPanel("Repair") {}

  Ref<Label> title;
  Ref<Label> des;
  Ref<ResourceItemRoot> resourceRoot;
  Ref<AnimatedButton> repairButton;
  Ref<PlaySound> repairSound;

  // The building as of the last ShowPanel, null if the controller had none then.
  Ref<Building> building;
  // Whether the cost could be met at the last draw. RepairBuilding goes by the result of Pay
  // instead.
  bool isReady = false;

  void ShowPanel();
  void RepairBuilding();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Needs a building: callers check for null first.
  std::vector<GameResourceItem> Cost() const;
};

}  // namespace velmarin
