/*
 * Keeps a broken door hidden, and on the first break saves the fact, starts the cave's two clocks
 * and announces it.
 */
#include "buildings/stone_door.h"

#include <utility>

#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "core/messages/messages.h"
#include "ui/ui_manager.h"

namespace velmarin {

void StoneDoor::OnEnable() {
  if (GameDataManager::caveData.isStoneDoorBreak) object.Hide();
}

void StoneDoor::OnStoneDoorBreak() {
  CaveData& cave = GameDataManager::caveData;
  // Sets the flag and tells whether it was set before, so a repeated break leaves the clocks
  // alone.
  if (std::exchange(cave.isStoneDoorBreak, true)) return;
  cave.lastTreasureTime = cave.lastGetResDateTime = Time::Now();
  GameDataManager::SaveCaveData();
  GlobalMessageEventManager::sendToReceivers(messages::kStoneDoorBreak);
  Ui().ShowTips(GameTools::GetTranslation("矿工开始工作了"));
}

}  // namespace velmarin
