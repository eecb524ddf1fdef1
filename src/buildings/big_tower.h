// The great tower, which stacks one model for each finished floor.
#pragma once

#include <vector>

#include "core/game_data_manager.h"
#include "engine/assets/template.h"

namespace velmarin {

class BigTower final : public Component {
 public:
  // Floors beyond these are counted but not shown.
  static constexpr int kMostFloorsShown = 100;

  BigTowerData& data = GameDataManager::bigTowerData;
  Template floorPrefab;
  float towerFloorHeitht = 10;
  // From the lowest, which stands one floor's height above the ground.
  std::vector<Ref<Object>> floor;

  // Each adds the floors that are missing.
  void SetTowerFloor();
  void SetFloor() { SetTowerFloor(); }
  // Where the next floor will stand, in the tower's frame.
  Vec3 NextFloorPlace() const { return kUp * (towerFloorHeitht * (floor.size() + 1)); }

 private:
  void OnStart() override { SetTowerFloor(); }
};

}  // namespace velmarin
