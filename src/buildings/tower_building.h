// The site from which the great tower is built. A floor whose time is up counts once the robot has come here.
#pragma once

#include "core/game_data_manager.h"
#include "core/wall_timer.h"
#include "engine/scene/object.h"

namespace velmarin {

// It is hidden until a villager's request unlocks it.
class TowerBuilding final : public Component {
 public:
  static constexpr float buildWaitHours = 3;
  // Of the floor that is going up.
  static WallTimer FloorTimer();

  BigTowerData& data = GameDataManager::bigTowerData;
  // The arrow is out, and the floor waits for the robot.
  bool isBuildComplete = false;

  void StartTowerBuilding();
  void CheckBuildingComplete();
  // Ends the wait for the floor that is going up, if there is one.
  void BuildComplete();

 private:
  void OnCreate() override;
  void OnEnable() override { Start(CheckOnceSettled()); }
  void OnStart() override;
  Routine CheckOnceSettled();
  void CountFloor();
};

}  // namespace velmarin
