// The saved record of the mine cave.
#pragma once

#include <vector>

#include "core/game_resources.h"
#include "engine/time/time.h"

namespace velmarin {

struct CaveData {
  int level = 0;
  int maxLevel = 5;
  int exp = 0;
  bool isStoneDoorBreak = false;
  DateTime lastGetResDateTime = Time::Now();
  DateTime lastTreasureTime = Time::Now();
  // The ore that waits to be collected.
  std::vector<GameResourceItem> caveRes;

  void Init();
  int GetCapacity() const;
  int GetResCount() const;
  int GetMaxExp() const;
  // Adds the ore mined since the last call, as far as there is room.
  void UpdateRes();
  // Raises the level by one at most.
  void AddExp(int addValue);

  static void Fields(auto& self, auto&& field) {
    field("level", self.level);
    field("maxLevel", self.maxLevel);
    field("exp", self.exp);
    field("isStoneDoorBreak", self.isStoneDoorBreak);
    field("lastGetResDateTime", self.lastGetResDateTime);
    field("lastTreasureTime", self.lastTreasureTime);
    field("caveRes", self.caveRes);
  }
};

}  // namespace velmarin
