// The saved stamps and countdowns by which the game keeps time between runs.
#pragma once

#include "engine/time/time.h"

namespace velmarin {

struct GameDateTime {
  DateTime lastTreeGrowTime = Time::Now();
  DateTime lastGetSeaItemTime = Time::Now();
  DateTime lastBattleTime = kNever;
  // Stamped at every write of the save file.
  DateTime lastGameTime = kNever;
  DateTime lastDestroyBuildingTime = Time::Now();

  static void Fields(auto& self, auto&& field) {
    field("lastTreeGrowTime", self.lastTreeGrowTime);
    field("lastGetSeaItemTime", self.lastGetSeaItemTime);
    field("lastBattleTime", self.lastBattleTime);
    field("lastGameTime", self.lastGameTime);
    field("lastDestroyBuildingTime", self.lastDestroyBuildingTime);
  }
};

struct GameTimer {
  // The seconds of hired timberjack time that are left.
  float timberjackTimer = 0;

  void Init();
  // Never goes below 0. True when this call is the one that ran the timer out.
  bool Add(float add);

  static void Fields(auto& self, auto&& field) { field("timberjackTimer", self.timberjackTimer); }
};

}  // namespace velmarin
