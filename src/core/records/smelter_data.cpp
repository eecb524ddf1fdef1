#include "core/records/smelter_data.h"

#include <algorithm>

namespace velmarin {

void SmelterData::Init() {
  lastSetResTime = kNever;
  lastAddWoodTime = kNever;
  inResType = ResourcesType::IronOre;
  outResType = ResourcesType::Iron;
  inResCount = 0;
}

double SmelterData::SecondsLeft() const {
  if (inResCount <= 0) return 0;
  const float duration = static_cast<float>(inResCount) / rate / static_cast<float>(proportion);
  return std::max(duration - TotalSeconds(Time::Now() - lastSetResTime), 0.0);
}

}  // namespace velmarin
