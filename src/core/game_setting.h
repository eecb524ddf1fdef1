// The player's settings, and the file that they are kept in apart from the save.
#pragma once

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
  // Writes straight to the disk.
  static void SaveGameSetting();
  static void ApplyAllSetting();
  // Deletes the file and starts again from the defaults.
  static void ClearAll();
  // Whether the file could not be read at start-up, and was set aside; and whether no copy could be, so that
  // the defaults hold.
  static bool FoundDamagedFile();
  static bool FoundOnlyDamage();
};

}  // namespace velmarin
