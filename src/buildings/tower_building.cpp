#include "buildings/tower_building.h"

#include <utility>

#include "control/game_control.h"
#include "control/task_ids.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "core/wall_clock.h"
#include "ui/ui_manager.h"

namespace velmarin {

WallTimer TowerBuilding::FloorTimer() {
  return WallTimer::Of(GameDataManager::bigTowerData.startBuilTime, FromSeconds(buildWaitHours * 3600),
                       GameDataManager::SaveBigTowerData);
}

void TowerBuilding::OnCreate() {
  WallClock::CatchUpOnReturn(*this, [this] { CheckBuildingComplete(); });
}

void TowerBuilding::OnStart() {
  Game().towerBuilding = this;
  if (!data.isStartBuilding) object.Hide();
}

// When an island is enabled, the robot from which the arrow starts still stands where it was on the last one.
Routine TowerBuilding::CheckOnceSettled() {
  co_await NextFrame();
  CheckBuildingComplete();
}

void TowerBuilding::StartTowerBuilding() {
  data.isStartBuilding = true;
  data.startBuilTime = Time::Now();
  GameDataManager::SaveBigTowerData();
  object.Show();
  Game().SetGuideDirectionArrow(true, object, {});
  Game().TaskComplete(task::kStartTower);
}

void TowerBuilding::CheckBuildingComplete() {
  if (data.isStartBuilding && FloorTimer().IsOver()) BuildComplete();
}

void TowerBuilding::BuildComplete() {
  if (!data.isBuilding || std::exchange(isBuildComplete, true)) return;
  // The arrow is not saved, so a wait that a video has cut short must be over in the save as well.
  data.startBuilTime -= FloorTimer().Remaining();
  GameDataManager::SaveBigTowerData();
  Game().SetGuideDirectionArrow(true, object, [this] { CountFloor(); });
}

void TowerBuilding::CountFloor() {
  data.isBuilding = false;
  data.floorCount = AddCounts(data.floorCount, 1);
  data.startBuilTime = Time::Now();
  GameDataManager::SaveBigTowerData();
  Ui().ShowTips(GameTools::GetTranslation("当前层数建造完成"));
  isBuildComplete = false;
  GlobalMessageEventManager::sendToReceivers(messages::kTowerBuildComplete);
}

}  // namespace velmarin
