// The saved record of the barracks.
#pragma once

#include <utility>
#include <vector>

#include "core/human_type.h"
#include "engine/time/date_time.h"

namespace velmarin {

struct RecruitData {
  int level = 1;
  int maxLevel = 10;
  // The soldiers on offer: each kind once, in the order they are shown.
  std::vector<std::pair<HumanType, int>> humem;
  DateTime lastRecruitTime = kNever;

  // Draws a new offer of all four kinds. It grows with the barracks' level and with that of their island.
  void InitHumem(int islandLevel);
  int GetHumanCount() const;
  // Empties the offer, but keeps its kinds.
  void SetZero();
  void AddLevel();

  static void Fields(auto& self, auto&& field) {
    field("level", self.level);
    field("maxLevel", self.maxLevel);
    field("humem", self.humem);
    field("lastRecruitTime", self.lastRecruitTime);
  }
};

}  // namespace velmarin
