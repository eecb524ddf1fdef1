/*
 * Times a batch from its size, and reads the time left off the wall clock.
 */
#include "core/records/smelter_data.h"

#include "core/wall_timer.h"

namespace velmarin {

void SmelterData::Init() {
  lastSetResTime = kNever;
  lastAddWoodTime = kNever;
  inResType = ResourcesType::IronOre;
  outResType = ResourcesType::Iron;
  inResCount = 0;
}

TimeSpan SmelterData::BatchLength() const {
  if (inResCount <= 0) return TimeSpan::zero();
  // 300 ore at rate 0.3 and proportion 100 take 10 seconds.
  return FromSeconds(static_cast<float>(inResCount) / rate / static_cast<float>(proportion));
}

double SmelterData::SecondsLeft() const {
  return TotalSeconds(WallTimer{lastSetResTime, BatchLength()}.Remaining());
}

}  // namespace velmarin
