/*
 * Starts the offline earnings of the island last stayed on anew, if it has a record, and saves
 * them.
 */
#include "buildings/warehouse.h"

#include "core/game_data_manager.h"

namespace velmarin {

void Warehouse::OnBuildingDestroyed() const {
  const auto income = GameDataManager::offlineResDataDic.find(GameDataManager::lastStayIsland);
  if (income == GameDataManager::offlineResDataDic.end()) return;
  income->second.Restart();
  GameDataManager::SaveOfflineResDataDic();
}

}  // namespace velmarin
