// The saved record of the lumber mill.
#pragma once

#include "engine/time/date_time.h"

namespace velmarin {

struct LoggingData {
  int level = 0;
  int maxLevel = 5;
  int rate = 1;
  // In seconds.
  float cycleTime = 2;
  int proportion = 10;
  int capacity = 0;
  DateTime lastSetResTime = kNever;
  int exp = 0;

  int GetRate() const;
  int GetMaxCapacity() const;
  int GetMaxExp() const;
  // Raises the level by one at most.
  void AddExp(int addValue);

  static void Fields(auto& self, auto&& field) {
    field("level", self.level);
    field("maxLevel", self.maxLevel);
    field("rate", self.rate);
    field("cycleTime", self.cycleTime);
    field("proportion", self.proportion);
    field("capacity", self.capacity);
    field("lastSetResTime", self.lastSetResTime);
    field("exp", self.exp);
  }
};

}  // namespace velmarin
