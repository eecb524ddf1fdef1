// The player's settings, and the file that they are kept in apart from the save.
#pragma once

#include <string>

#include "engine/base/per_run.h"

namespace velmarin {

struct GameSetting {
  static constexpr int kHighestQuality = 2;

  bool isBGMOn = true;
  bool isSoundOn = true;
  int quailityLevel = 1;
  bool highFrameRate = true;

  void ApplyQuality() const;
  void ApplyFrameRate() const;
  void Reset() { *this = {}; }

  static void Fields(auto& self, auto&& field) {
    field("isBGMOn", self.isBGMOn);
    field("isSoundOn", self.isSoundOn);
    field("quailityLevel", self.quailityLevel);
    field("highFrameRate", self.highFrameRate);
  }
};

class GameSettingManager {
 public:
  static inline GameSetting& gameSetting = PerRun<GameSetting>();

  // Loads the settings, and has them saved when the app quits.
  static void GameStartLoadData();
  static void LoadGameSetting();
  // Writes straight to the disk; a failure is told as the save's are.
  static void SaveGameSetting();
  static void ApplyAllSetting();
  // Deletes the file and starts again from the defaults.
  static void ClearAll();
  // Whether the file could not be read at start-up, and was set aside; whether no copy could be, so that
  // the defaults hold; and whether the damaged copy is out of the way by now.
  static bool FoundDamagedFile();
  static bool FoundOnlyDamage();
  static bool HasSetDamageAside();
  // Whether start-up found the file gone and took the copy before it.
  static bool FoundLastMissing();
  // As for the save (GameDataManager): a failed write is told at once when it can be, else kept for the
  // start.
  static std::string TakeUntoldWriteFailure();
};

}  // namespace velmarin
