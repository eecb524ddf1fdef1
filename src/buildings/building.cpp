/*
 * Keeps a building's standing or ruined state in step with the saved record of the island last
 * stayed on. Starting reads that record or creates the entry, AddHealth changes the state when
 * health reaches or leaves zero, and Repair writes a standing state directly. The record also
 * lists ids whose state is still news: RecordNews appends to the list and TakeNews removes from
 * it.
 */
#include "buildings/building.h"

#include <algorithm>

#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/messages/global_message_event_manager.h"

namespace velmarin {
namespace {

constexpr int kHealsBelow = 100;

BuildingData& IslandRecord() { return GameDataManager::islandBuildingData[GameDataManager::lastStayIsland]; }

}  // namespace

void Building::OnStart() {
  const auto& saved = IslandRecord().buildingDestroyedDic;
  if (saved.contains(id)) {
    isDestroyed = saved.at(id);
  } else {
    RecordNews();
  }

  health = isDestroyed ? 0 : maxHealth;
  (isDestroyed ? destroyed : notDestroyed).Raise();
  // A ruin found on the first visit was listed by RecordNews just above, so it is announced here
  // too.
  if (isDestroyed && TakeNews()) {
    GlobalMessageEventManager::sendToReceivers(messages::kBuildingDestroy);
    GameDataManager::SaveIslandBuildingData();
  }
}

void Building::SetBuildingRepairData() { Game().building = this; }

void Building::AddHealth(int addValue) {
  // At 99 health a heal of 50 gives 149, while at 100 it does nothing.
  if (addValue == 0 || (addValue < 0 ? isDestroyed : health >= kHealsBelow)) return;
  health = std::clamp(AddCounts(health, addValue), 0, maxHealth);
  // Unless health has reached or left zero, nothing is raised or saved: a hit from 500 to 200 ends
  // here.
  if (isDestroyed == (health == 0)) return;

  isDestroyed = health == 0;
  if (isDestroyed) onDestroying.Raise();
  (isDestroyed ? destroyed : notDestroyed).Raise();
  RecordNews();
}

void Building::Repair() {
  isDestroyed = false;
  notDestroyed.Raise();
  IslandRecord().buildingDestroyedDic[id] = false;
  TakeNews();
  GameDataManager::SaveIslandBuildingData();
}

// Saves the state as one that the player has not been told of.
void Building::RecordNews() const {
  BuildingData& record = IslandRecord();
  record.buildingDestroyedDic[id] = isDestroyed;
  record.showDestroyedTipsList.push_back(id);
  GameDataManager::SaveIslandBuildingData();
}

bool Building::TakeNews() const {
  std::vector<std::string>& untold = IslandRecord().showDestroyedTipsList;
  const auto news = std::ranges::find(untold, id);
  if (news == untold.end()) return false;
  untold.erase(news);
  return true;
}

}  // namespace velmarin
