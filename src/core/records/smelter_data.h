// The saved record of the smelter.
#pragma once

#include "core/resources_type.h"
#include "engine/time/time.h"

namespace velmarin {

struct SmelterData {
  float rate = 0.3f;
  int proportion = 100;
  DateTime lastSetResTime = Time::Now();
  // When fuel was paid; a finished batch burns it, which sets it back to never.
  DateTime lastAddWoodTime = kNever;
  ResourcesType inResType = ResourcesType::IronOre;
  ResourcesType outResType = ResourcesType::Iron;
  // The ore that waits to be smelted.
  int inResCount = 0;

  // Ends the batch, and with it the fuel.
  void Init();
  bool IsFueled() const { return lastAddWoodTime != kNever; }
  // How long the batch takes from `lastSetResTime`; 0 when there is none.
  TimeSpan BatchLength() const;
  // Until the batch is done, by the wall clock; 0 when it is, or when there is none.
  double SecondsLeft() const;
  static constexpr int GetMaxCapacity() { return 20000; }

  static void Fields(auto& self, auto&& field) {
    field("rate", self.rate);
    field("proportion", self.proportion);
    field("lastSetResTime", self.lastSetResTime);
    field("lastAddWoodTime", self.lastAddWoodTime);
    field("inResType", self.inResType);
    field("outResType", self.outResType);
    field("inResCount", self.inResCount);
  }
};

}  // namespace velmarin
