// Saves for what changes many times a second. However often one is asked for, it counts as a change of the
// store at most once in five seconds of game time.
#pragma once

#include "core/game_data_manager.h"
#include "engine/time/routine.h"

namespace velmarin {

class DebouncedSave {
 public:
  DebouncedSave(void (*save)(), float pollInterval) : save_(save), pollInterval_(pollInterval) {}

  // Saves now if the last save is long enough ago, and otherwise as soon as it is.
  void Request();
  // Makes a save that is waiting now. It is still made again when its time comes.
  void Flush() const;

 private:
  Routine Poll();

  void (*save_)();
  float pollInterval_;
  double lastSaveTime_ = 0;
  bool isWaiting_ = false;
};

class DebouncedSaves {
 public:
  void SaveDailyDataDelay() { dailyData_.Request(); }
  void SaveGameResourcesDelay() { gameResources_.Request(); }
  void SaveMapTileDataDelay() { mapTileData_.Request(); }
  void SavePlayerArmyDelay() { playerArmy_.Request(); }
  void SavePlayerDataDelay() { playerData_.Request(); }
  void SaveTotalGameDataDelay() { totalGameData_.Request(); }
  void SaveCutDownTreeDelay() { cutDownTrees_.Request(); }

  // Makes every save that is waiting, as the file is about to be written for a pause or a quit.
  void BeforeQuitSave() const;

 private:
  static constexpr float kQuickPoll = 0.1f;
  static constexpr float kSlowPoll = 0.5f;

  DebouncedSave dailyData_{GameDataManager::SaveDailyData, kSlowPoll};
  DebouncedSave gameResources_{GameDataManager::SaveGameResources, kSlowPoll};
  DebouncedSave mapTileData_{GameDataManager::SaveMapTileData, kQuickPoll};
  DebouncedSave playerArmy_{GameDataManager::SavePlayerArmy, kQuickPoll};
  DebouncedSave playerData_{GameDataManager::SavePlayerData, kSlowPoll};
  DebouncedSave totalGameData_{GameDataManager::SaveTotalGamePlayData, kSlowPoll};
  DebouncedSave cutDownTrees_{GameDataManager::SaveIslandCutDownTree, kSlowPoll};
};

}  // namespace velmarin
