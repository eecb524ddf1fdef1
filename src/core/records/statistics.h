// The saved counters of today and of all time. Play time is in seconds; "PlayArmy" is the player's own
// soldiers.
#pragma once

#include <map>
#include <string>

#include "engine/time/time.h"

namespace velmarin {

struct DailyData {
  int cutDownTreeCount = 0;
  int winBattleCount = 0;
  DateTime today = Time::Today();
  int playTime = 0;
  int killEnemyCount = 0;
  int killPlayArmyCount = 0;
  int battleKillEnemyCount = 0;
  int battleKillPlayArmyCount = 0;
  int adsPlayCount = 0;
  int refreshRecycleCount = 0;
  // By the id of the ad button.
  std::map<std::string, int> adsPlayCountDic;

  // Begins a new day. The trade's refresh count is carried over.
  void Clear();

  static void Fields(auto& self, auto&& field) {
    field("cutDownTreeCount", self.cutDownTreeCount);
    field("winBattleCount", self.winBattleCount);
    field("today", self.today);
    field("playTime", self.playTime);
    field("killEnemyCount", self.killEnemyCount);
    field("killPlayArmyCount", self.killPlayArmyCount);
    field("battleKillEnemyCount", self.battleKillEnemyCount);
    field("battleKillPlayArmyCount", self.battleKillPlayArmyCount);
    field("adsPlayCount", self.adsPlayCount);
    field("refreshRecycleCount", self.refreshRecycleCount);
    field("adsPlayCountDic", self.adsPlayCountDic);
  }
};

struct TotalGamePlayData {
  int cutDownTreeCount = 0;
  int winBattleCount = 0;
  int playTime = 0;
  int killEnemyCount = 0;
  int killPlayArmyCount = 0;
  int battleKillEnemyCount = 0;
  int battleKillPlayArmyCount = 0;
  int adsPlayCount = 0;

  static void Fields(auto& self, auto&& field) {
    field("cutDownTreeCount", self.cutDownTreeCount);
    field("winBattleCount", self.winBattleCount);
    field("playTime", self.playTime);
    field("killEnemyCount", self.killEnemyCount);
    field("killPlayArmyCount", self.killPlayArmyCount);
    field("battleKillEnemyCount", self.battleKillEnemyCount);
    field("battleKillPlayArmyCount", self.battleKillPlayArmyCount);
    field("adsPlayCount", self.adsPlayCount);
  }
};

}  // namespace velmarin
