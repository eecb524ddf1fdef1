/*
 * Completes the meteorite task and shows a tip when the robot comes near, unless `completedTask`
 * already lists it.
 */
#include "world/nature/meteorolite.h"

#include <algorithm>

#include "control/game_control.h"
#include "control/task_ids.h"
#include "core/game_data_manager.h"
#include "ui/ui_manager.h"

namespace velmarin {

void Meteorolite::OnEnter() {
  if (std::ranges::count(GameDataManager::completedTask, task::kMeteorite) > 0) return;
  Ui().ShowTips("发现陨石");
  Game().TaskComplete(task::kMeteorite);
}

}  // namespace velmarin
