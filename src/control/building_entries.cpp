/*
 * Decides which panel or tip opens when a building is used. The entries for the barrack, the
 * offline income and logging first ask OpenRepairIfDestroyed, and go on to their own panel or tip
 * when it returns false. The smelter and the cave choose by saved data, and the raid tip is held
 * back by a job.
 */
#include "control/building_entries.h"

#include "buildings/building.h"
#include "buildings/cave_panel.h"
#include "buildings/logging_panel.h"
#include "buildings/repair_building_panel.h"
#include "buildings/smelter_add_wood_panel.h"
#include "buildings/smelter_panel.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr double kRaidTipDelay = 1;
constexpr int kLeastMoodToRecruit = 11;
constexpr std::chrono::days kSmelterStaysWarm{2};

}  // namespace

// True means that the repair panel has been opened and the caller must stop. Without a building it
// returns false, so the caller's own panel still opens.
bool BuildingEntries::OpenRepairIfDestroyed() const {
  if (!building || !building->isDestroyed) return false;
  OpenRepareBuildingPanel();
  return true;
}

void BuildingEntries::OpenRepareBuildingPanel() { Ui().repairBuildingPanel->object.Show(); }

void BuildingEntries::OpenBarrackPanel() const {
  if (OpenRepairIfDestroyed()) return;
  if (GameDataManager::humanMoodValue >= kLeastMoodToRecruit) return Ui().barrackPanel->Show();
  Ui().ShowTips(GameTools::GetTranslation("友善值太低，已经没有人来招募了"));
}

void BuildingEntries::OpenOfflineResPanel() const {
  if (!OpenRepairIfDestroyed()) GameControl::ShowOfflineData();
}

void BuildingEntries::OpenLoggingPanel() const {
  if (!OpenRepairIfDestroyed()) Ui().loggingPanel->object.Show();
}

void BuildingEntries::ShowSmelterPanel() {
  const SmelterData& smelter = GameDataManager::smelterData;
  // All three must hold: nothing loaded, no fuel, and more than two days since the last loading.
  // An empty smelter last loaded 47 hours ago still gets its ordinary panel.
  const bool isCold = smelter.inResCount == 0 && !smelter.IsFueled() &&
                      Time::Now() - smelter.lastSetResTime > kSmelterStaysWarm;
  (isCold ? Ui().smelterAddWoodPanel->object : Ui().smelterPanel->object).Show();
}

void BuildingEntries::ShowCavePanel() {
  if (GameDataManager::caveData.isStoneDoorBreak) return Ui().cavePanel->object.Show();
  Ui().ShowTips(GameTools::GetTranslation("矿工被困在里面\n炸开洞口救出矿工"),
                GameTools::GetTranslation("矿洞"));
}

void BuildingEntries::ShowTreasureMinerTip() const {
  const std::vector<GameResourceItem>& finds = Game().minerTreasureRes.group;
  if (finds.empty()) return;
  const GameResourceItem find = finds[Random().Range(0, static_cast<int>(finds.size()))];
  Game().ShowTreasureResourcePanel(GameTools::GetTranslation("意外收获"), {find}, [] {
    GameDataManager::caveData.lastTreasureTime = Time::Now();
    GameDataManager::SaveCaveData();
    GlobalMessageEventManager::sendToReceivers(messages::kCloseTreasureMiner);
  });
}

void BuildingEntries::ShowBuildingDestroyTips() {
  // The job counts as running until its second is up, so a further report within it does not
  // restart the wait.
  if (!isShowBuildingDestroy()) raidTip_ = Game().After(kRaidTipDelay, OpenBuildingDestroyTips);
}

void BuildingEntries::OpenBuildingDestroyTips() {
  Ui().ShowTips(GameTools::GetTranslation("不久前，敌人偷袭了这里\n建筑被破坏了"),
                GameTools::GetTranslation("偷袭"));
}

}  // namespace velmarin
